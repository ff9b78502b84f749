#include "settings/LscSetup.h"

#include "text/Cp1252.h"

#include <utility>

namespace wavelog::settings {

// The settings file holds Windows-1252 bytes and the list UTF-8 text: the code crosses over in
// both directions so that a code outside ASCII still finds its line again.
LscSetup::LscSetup(Setup setup, LscList list) : m_setup(std::move(setup)), m_list(std::move(list)) {
    m_format = m_setup.getFormatYear() == "1999" ? RegistrationFormat::Season1999 : RegistrationFormat::Season2000;
    m_selected = m_list.find(text::cp1252ToUtf8(m_setup.getLSC()));
}

void LscSetup::select(std::size_t index) {
    if (index < m_list.size())
        m_selected = index;
}

bool LscSetup::accept() const {
    if (!m_selected)
        return false;
    const bool lscStored = m_setup.setLSC(text::utf8ToCp1252(m_list.entries()[*m_selected].code));
    const bool yearStored = m_setup.setFmtyear(m_format == RegistrationFormat::Season1999 ? "1999" : "2000");
    return lscStored && yearStored;
}

} // namespace wavelog::settings
