#pragma once
// Writing files so that a crash, a kill or a power cut leaves either the old or the new
// content, never a mix. Plain C++ and POSIX (no Qt), so the command-line tool and the fuzz
// targets can use it too. Every failure throws std::system_error naming the path.

#include <filesystem>
#include <string>
#include <string_view>

// Suffix of the sibling file that holds the new content until it replaces the target.
inline constexpr std::string_view yeniEki = ".yeni";

// Writes the whole content to "<hedef>.yeni", syncs it to the disk, renames it onto the
// target and syncs the folder. On failure the target is untouched and the ".yeni" file is
// removed (when the system still lets us). A failure of the last folder sync is reported
// too, although the target already holds the new content then.
void guvenliYaz(const std::filesystem::path& hedef, std::string_view icerik);

// Creates the folder and its missing parents; each new entry is synced into its parent so
// the first file written into it survives a power cut as well.
void klasorOlustur(const std::filesystem::path& klasor);

// Reads the whole file (a regular file; a folder or a missing file is an error).
std::string dosyaOku(const std::filesystem::path& yol);

// Removes the file; gives false when it did not exist.
bool dosyaSil(const std::filesystem::path& yol);
