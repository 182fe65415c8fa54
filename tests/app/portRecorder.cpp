// Watches a loopback port while the app tests run and says whether any of them reached it.
//   port_recorder start <dir> <port>   listens on 127.0.0.1:<port> in the background, when the
//                                      port is free, and notes the first line of every request
//   port_recorder stop <dir>           ends that listener; fails if a request came
// A port already in use (a development site running there) is left alone and not watched.
// Each connection is closed as soon as its first line is read or a second has passed, so that
// a stray caller sees a failed request, as from a closed port, rather than waiting.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr int maximumRunSeconds = 3600;  // a listener whose run was cut short ends by itself

volatile sig_atomic_t stopping = 0;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool alive(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// Ends the listener recorded in dir, if it still runs.
void endListener(const std::string& dir) {
    const pid_t pid = pid_t(std::atol(readFile(dir + "/pid").c_str()));
    if (!alive(pid)) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 100 && alive(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

std::string firstLine(int connection) {
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (line.size() < 300 && line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd p{connection, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0) break;
        char buffer[512];
        const ssize_t n = ::read(connection, buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, std::size_t(n));
    }
    line = line.substr(0, line.find_first_of("\r\n"));
    return line.empty() ? "(a connection without a request line)" : line;
}

void serve(int listener, const std::string& dir) {
    ::signal(SIGTERM, [](int) { stopping = 1; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(maximumRunSeconds);
    while (!stopping && std::chrono::steady_clock::now() < end) {
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0) continue;
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        const std::string line = firstLine(connection);
        ::close(connection);
        std::ofstream(dir + "/requests.log", std::ios::app) << line << "\n";
    }
}

int start(const std::string& dir, int port) {
    endListener(dir);
    std::remove((dir + "/requests.log").c_str());
    std::remove((dir + "/pid").c_str());
    std::remove((dir + "/busy").c_str());

    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(std::uint16_t(port));
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 64) != 0) {
        std::ofstream(dir + "/busy") << port << "\n";
        std::cout << "127.0.0.1:" << port << " is in use (a development site?); not watched this run\n";
        return 0;
    }
    const pid_t child = ::fork();
    if (child < 0) return std::perror("fork"), 1;
    if (child == 0) {
        ::setsid();
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0), ::dup2(null, 1), ::dup2(null, 2);
        serve(listener, dir);
        ::_exit(0);
    }
    std::ofstream(dir + "/pid") << child << "\n";
    std::cout << "watching 127.0.0.1:" << port << " (listener " << child << ")\n";
    return 0;
}

int stop(const std::string& dir) {
    if (!readFile(dir + "/busy").empty()) {
        std::cout << "the port was in use at the start; not watched this run\n";
        return 0;
    }
    endListener(dir);
    const std::string requests = readFile(dir + "/requests.log");
    if (requests.empty()) {
        std::cout << "no request reached the port\n";
        return 0;
    }
    std::cout << "requests reached the build-time host's port:\n" << requests;
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode == "start" && argc == 4) return start(argv[2], std::atoi(argv[3]));
    if (mode == "stop" && argc == 3) return stop(argv[2]);
    std::cerr << "usage: port_recorder start <dir> <port> | stop <dir>\n";
    return 2;
}
