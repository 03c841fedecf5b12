#pragma once
// A tiny HTTP server on 127.0.0.1 for download tests: one thread takes the
// connections one after another, reads each request's head and sends what
// the test's reply function gives. No reply (nullopt) keeps the connection
// open and silent until the client gives up, which is how a hung server
// looks to the client.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
 public:
  using Reply = std::function<std::optional<std::string>(const std::string& requestHead)>;

  explicit LocalHttpServer(Reply reply) : reply_(std::move(reply)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listen_, 8) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return;
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

  ~LocalHttpServer() {
    stopping_ = true;
    ::shutdown(listen_, SHUT_RDWR);
    {
      std::lock_guard lock(mutex_);
      if (client_ >= 0) ::shutdown(client_, SHUT_RDWR);
    }
    if (thread_.joinable()) thread_.join();
    ::close(listen_);
  }

  // Set before the first request: the answer goes a byte at a time with
  // this pause between bytes (a server that trickles).
  std::chrono::milliseconds ByteInterval{0};

  int Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The heads of the requests received so far.
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  // A whole answer with the given status line and body.
  static std::string Answer(const std::string& status, const std::string& body,
                            const std::string& extraHeaders = {}) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
  }

 private:
  void Serve() {
    while (!stopping_) {
      const int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) return;
      {
        std::lock_guard lock(mutex_);
        client_ = fd;
      }
      std::string head;
      char buf[4096];
      while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, static_cast<std::size_t>(n));
      }
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(head);
      }
      if (std::optional<std::string> answer = reply_(head)) {
        const bool trickle = ByteInterval.count() > 0;
        for (std::size_t sent = 0; sent < answer->size() && !stopping_;) {
          const std::size_t part = trickle ? 1 : answer->size() - sent;
          const ssize_t n = ::send(fd, answer->data() + sent, part, MSG_NOSIGNAL);
          if (n <= 0) break;
          sent += static_cast<std::size_t>(n);
          // Short naps, so that the server's end is not held up.
          for (auto slept = std::chrono::milliseconds(0); trickle && slept < ByteInterval && !stopping_;
               slept += std::chrono::milliseconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
      } else {
        while (::recv(fd, buf, sizeof buf, 0) > 0) {
        }
      }
      {
        std::lock_guard lock(mutex_);
        client_ = -1;
      }
      ::close(fd);
    }
  }

  Reply reply_;
  int listen_ = -1;
  int client_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};
