// A full file name split into folder, name, root name and extension, with an existence test and
// a delete; the exports and the meet-file reader derive their file names from it.
#pragma once

#include <string>
#include <string_view>

namespace wavelog::settings {

// Both '/' and '\' separate folders: file names stored in settings and meet files may have been
// written on Windows. The root name ends at the FIRST dot of the name, so "my.meet.mt6" has the
// root "my" and the extension "meet.mt6". Every part is empty until setFile is called.
class file {
public:
    file() = default;
    explicit file(std::string_view fullName) { setFile(fullName); }

    // Stores the full name and splits it.
    void setFile(std::string_view fullName);

    // The full name as passed in.
    const std::string& getFile() const { return m_full; }
    // The folder, up to and including the last separator; empty when there is none.
    const std::string& pathName() const { return m_folder; }
    // Everything after the last separator.
    const std::string& getName() const { return m_name; }
    // The name up to, not including, its first dot; the whole name when it has no dot.
    const std::string& rootName() const { return m_root; }
    // The name after its first dot, without the dot; empty when it has no dot.
    const std::string& Extension() const { return m_extension; }

    // True when a regular file of the full name exists (a folder of that name does not count).
    bool exists() const;

    // Deletes the file of the full name when it exists. Returns true when no such file remains
    // afterwards (also when there was none), false when it could not be deleted.
    bool Delete() const;

private:
    std::string m_full;
    std::string m_folder;
    std::string m_name;
    std::string m_root;
    std::string m_extension;
};

} // namespace wavelog::settings
