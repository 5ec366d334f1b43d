#pragma once

#include <QString>

#include <sys/stat.h>

#include <string>

/// The process's umask while it lives.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : former_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(former_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t former_;
};

/// The permission bits of a file or folder in octal, such as "600"; "missing" when there is none.
std::string ModeOf(const QString& path);
