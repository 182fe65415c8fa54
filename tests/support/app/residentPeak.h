#pragma once
// The most this process has held in memory since a point: Linux resets its resident peak
// (VmHWM) when "5" is written to /proc/self/clear_refs. Where it cannot (another system, no
// permission) available() is false. Under AddressSanitizer the figures include its shadow
// memory and quarantine, so bounds on them hold for the plain build only.
#include <fcntl.h>
#include <unistd.h>

#include <QtGlobal>
#include <cstring>
#include <fstream>
#include <string>

namespace cvl::test {

class ResidentPeak {
public:
    ResidentPeak() {
        const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
        available_ = fd >= 0 && ::write(fd, "5", 1) == 1;
        if (fd >= 0) ::close(fd);
        base_ = kilobytes("VmRSS:");
        available_ = available_ && base_ > 0;
    }
    bool available() const { return available_; }
    // The resident peak since this was made, above the resident size it was made at.
    qint64 grownBytes() const { return (kilobytes("VmHWM:") - base_) * 1024; }

private:
    static qint64 kilobytes(const char* key) {
        std::ifstream in("/proc/self/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(key, 0) == 0) return std::stoll(line.substr(std::strlen(key)));
        return 0;
    }
    bool available_ = false;
    qint64 base_ = 0;
};

}  // namespace cvl::test
