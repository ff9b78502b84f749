// The demo district: a results database built from the made-up sample files shipped with the
// programs (a registration folder, an SDIF meet, and a meet-manager meet with its record files), so
// that a newcomer can try every window on real-looking data before making a district of their own.
#pragma once

#include <filesystem>

namespace wavelog::import {

class DemoDistrict {
public:
    // The database's root name: the demo is FOLDER/Demo.mdb.
    static constexpr const char* rootName = "Demo";
    // The district code the samples carry.
    static constexpr const char* lsc = "KV";

    // The user's own demo folder, which outlives the program's build or installation:
    // $XDG_DATA_HOME/wavelog/demo when that variable holds an absolute path, else
    // $HOME/.local/share/wavelog/demo.
    static std::filesystem::path defaultFolder();

    // FOLDER/Demo.mdb: made when missing (the folder too) from the samples folder's registration/,
    // bluegrass-sprint.cl2 and bluegrass-champs.mt4 with its record files, with the clubs and
    // swimmers of the registration and both meets (splits included) committed; a demo made before
    // is kept as it is. The new file is built under a temporary name and put in place only when
    // whole, so a failure leaves no demo behind. Throws an error naming the file when a sample is
    // missing or cannot be read, or the database cannot be written.
    static std::filesystem::path build(const std::filesystem::path& samples, const std::filesystem::path& folder);
};

} // namespace wavelog::import
