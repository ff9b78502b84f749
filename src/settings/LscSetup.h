// What the "Set up parameters" dialog does, apart from its widgets: which LSC and format year it
// shows at load, and what OK stores.
#pragma once

#include "settings/LscList.h"
#include "settings/Setup.h"

#include <cstddef>
#include <optional>

namespace wavelog::settings {

// The two format years of the USS registration files: "1999-2000" and "2000-2001".
enum class RegistrationFormat { Season1999, Season2000 };

// The dialog creates one when it loads, shows list() and format(), forwards clicks to select()
// and setFormat(), enables its OK button by okEnabled(), and calls accept() on OK. Cancel simply
// drops the object: nothing is stored before accept().
class LscSetup {
public:
    // Reads the stored format year ("1999" chooses Season1999, anything else Season2000) and
    // preselects the first entry whose code equals the stored LSC code exactly.
    LscSetup(Setup setup, LscList list);

    const LscList& list() const { return m_list; }

    std::optional<std::size_t> selected() const { return m_selected; }
    // A click on an entry; an index outside the list is ignored.
    void select(std::size_t index);
    // OK can be pressed once an entry is selected.
    bool okEnabled() const { return m_selected.has_value(); }

    RegistrationFormat format() const { return m_format; }
    void setFormat(RegistrationFormat format) { m_format = format; }

    // Stores the selected entry's code as the LSC and "1999" or "2000" as the format year.
    // Returns false, storing nothing, when no entry is selected; also false when the settings
    // file could not be written, which the dialog does not report.
    bool accept() const;

private:
    Setup m_setup;
    LscList m_list;
    std::optional<std::size_t> m_selected;
    RegistrationFormat m_format = RegistrationFormat::Season2000;
};

} // namespace wavelog::settings
