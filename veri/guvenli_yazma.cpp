/*
 * Implements crash-proof writing and its helpers with raw POSIX calls. guvenliYaz writes a sibling
 * temporary, fsyncs it, renames it over the target and then fsyncs the folder, so the rename
 * itself lasts. klasorOlustur syncs each new folder into its parent for the same reason. Tanitici
 * closes a descriptor on every exit path unless birak hands it back for a checked close. Every
 * failure goes through hata, which throws std::system_error with errno and the path.
 */
#include "veri/guvenli_yazma.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The message is the operation text, a space and the path, e.g. "silinemedi: x.yeni"; the errno
// value stays in the exception's code.
[[noreturn]] void hata(int no, const std::string& islem, const fs::path& yol) {
    throw std::system_error(no, std::generic_category(), islem + " " + yol.string());
}

// Closes on scope exit unless released; close errors matter only where checked by hand.
class Tanitici {
public:
    explicit Tanitici(int fd) : fd_(fd) {}
    Tanitici(const Tanitici&) = delete;
    Tanitici& operator=(const Tanitici&) = delete;
    ~Tanitici() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }
    // Gives up ownership so the caller can close the descriptor itself and see the error; the
    // destructor then does nothing.
    int birak() {
        int f = fd_;
        fd_ = -1;
        return f;
    }

private:
    int fd_;
};

// An empty parent (a bare file name) means the current folder. fsync on a folder makes its
// entries, such as a rename or a new subfolder, last through a power cut.
void klasoruEsitle(const fs::path& klasor) {
    const fs::path k = klasor.empty() ? fs::path(".") : klasor;
    int fd = ::open(k.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) hata(errno, "klasör açılamadı:", k);
    Tanitici t(fd);
    if (::fsync(fd) != 0) hata(errno, "klasör diske yazılamadı:", k);
    if (::close(t.birak()) != 0) hata(errno, "klasör kapatılamadı:", k);
}

// write may take only part of the buffer or be interrupted. The loop retries on EINTR and goes on
// from where it stopped, and a zero return is treated as EIO so that the loop cannot spin.
void tumunuYaz(int fd, std::string_view icerik, const fs::path& yol) {
    const char* p = icerik.data();
    std::size_t kalan = icerik.size();
    while (kalan > 0) {
        ssize_t n = ::write(fd, p, kalan);
        if (n < 0) {
            if (errno == EINTR) continue;
            hata(errno, "yazılamadı:", yol);
        }
        if (n == 0) hata(EIO, "yazılamadı:", yol);
        p += n;
        kalan -= static_cast<std::size_t>(n);
    }
}

}  // namespace

void guvenliYaz(const fs::path& hedef, std::string_view icerik) {
    fs::path gecici = hedef;
    gecici += std::string(yeniEki);

    // A ".yeni" left by an earlier crash may belong to another user or be read-only:
    // remove it first so it cannot block the save.
    if (::unlink(gecici.c_str()) != 0 && errno != ENOENT) hata(errno, "silinemedi:", gecici);

    // O_EXCL after the unlink means this call creates the file fresh, and O_NOFOLLOW refuses a
    // symlink at that path; the process umask narrows the mode 0666.
    int fd = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) hata(errno, "oluşturulamadı:", gecici);
    // On any exception from write, sync, close or rename, the temporary is unlinked, ignoring the
    // result of that call, and the original exception goes on.
    try {
        Tanitici t(fd);
        tumunuYaz(fd, icerik, gecici);
        // Without this the rename can reach the disk before the data does.
        if (::fsync(fd) != 0) hata(errno, "diske yazılamadı:", gecici);
        if (::close(t.birak()) != 0) hata(errno, "kapatılamadı:", gecici);
        // On one file system, rename replaces the target in a single step, so readers see either
        // the old file or the new one.
        if (::rename(gecici.c_str(), hedef.c_str()) != 0) hata(errno, "yerine konamadı:", hedef);
    } catch (...) {
        ::unlink(gecici.c_str());
        throw;
    }
    // Outside the try: the target already holds the new content, so a failed folder sync deletes
    // nothing, yet it still throws.
    klasoruEsitle(hedef.parent_path());
}

// Recurses up to the first existing ancestor, then creates the folders downward, syncing each into
// its parent. An existing non-folder gives ENOTDIR, and an EEXIST from mkdir that turns out to be
// a folder made in the meantime counts as success.
void klasorOlustur(const fs::path& klasor) {
    if (klasor.empty()) return;
    struct stat s {};
    if (::stat(klasor.c_str(), &s) == 0) {
        if (S_ISDIR(s.st_mode)) return;
        hata(ENOTDIR, "klasör değil:", klasor);
    }
    const fs::path ust = klasor.parent_path();
    // ust != klasor stops the recursion at a root such as "/", whose parent is itself.
    if (!ust.empty() && ust != klasor) klasorOlustur(ust);
    if (::mkdir(klasor.c_str(), 0777) != 0) {
        if (errno == EEXIST && ::stat(klasor.c_str(), &s) == 0 && S_ISDIR(s.st_mode)) return;
        hata(errno, "klasör oluşturulamadı:", klasor);
    }
    klasoruEsitle(ust);
}

// The type check uses fstat on the open descriptor, so it and the reads see the same file. st_size
// only sizes the reservation; reading goes on until read returns 0, so a file that changes size
// meanwhile is read as it is.
std::string dosyaOku(const fs::path& yol) {
    int fd = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) hata(errno, "açılamadı:", yol);
    Tanitici t(fd);
    struct stat s {};
    if (::fstat(fd, &s) != 0) hata(errno, "okunamadı:", yol);
    // EISDIR is reported for any non-regular type, pipes and devices included.
    if (!S_ISREG(s.st_mode)) hata(EISDIR, "dosya değil:", yol);
    std::string icerik;
    icerik.reserve(static_cast<std::size_t>(s.st_size));
    char tampon[65536];
    for (;;) {
        ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            hata(errno, "okunamadı:", yol);
        }
        if (n == 0) break;
        icerik.append(tampon, static_cast<std::size_t>(n));
    }
    return icerik;
}

// A missing file gives false; any other unlink failure throws.
bool dosyaSil(const fs::path& yol) {
    if (::unlink(yol.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    hata(errno, "silinemedi:", yol);
}
