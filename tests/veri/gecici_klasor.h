/*
 * Makes a uniquely named folder under the system temporary folder and deletes it with all its
 * contents when the owner goes out of scope. Copying is disabled so only one object ever removes
 * it.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

class GeciciKlasor {
public:
    GeciciKlasor() {
        std::random_device r;
        for (;;) {
            yol_ = std::filesystem::temp_directory_path() /
                   ("belvan-test-" + std::to_string(r()) + std::to_string(r()));
            // `create_directory` returns false when the name already exists, so the loop draws a
            // new random name.
            if (std::filesystem::create_directory(yol_)) break;
        }
    }
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;
    ~GeciciKlasor() {
        std::error_code e;
        // Restores owner rights on the root before removal; errors are collected in `e` so the
        // destructor never throws.
        std::filesystem::permissions(yol_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, e);
        std::filesystem::remove_all(yol_, e);
    }
    const std::filesystem::path& yol() const { return yol_; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return yol_ / p; }

private:
    std::filesystem::path yol_;
};
