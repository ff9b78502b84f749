// The district the import dialogs' tests import into: clubs ABC, XYZ and UN, with ANN SMITH and
// MARY DOE of ABC and BOB JONES of XYZ, open in the session, and a folder for the files to import.
#pragma once

#include "GuiFixture.h"
#include "db/dBase.h"
#include "printing/TextPrinter.h"
#include "settings/Setup.h"

#include <filesystem>
#include <string>

namespace wavelog::gui::test {

class ImportDistrictTest : public GuiTest {
protected:
    ImportDistrictTest() {
        m_path = makeDatabase("district", {"ABC", "XYZ", "UN"},
                              {{"ABC", "SMITH", "ANN"}, {"XYZ", "JONES", "BOB"}, {"ABC", "DOE", "MARY"}});
        db.openDB(m_path);
        std::filesystem::create_directories(files());
    }

    // Where the tests write the files they import.
    std::filesystem::path files() const { return m_dir / "meets"; }

    settings::Setup m_setup = setup();
    printing::TextPrinter printer;
    std::string m_path;
    db::dBase db;
};

} // namespace wavelog::gui::test
