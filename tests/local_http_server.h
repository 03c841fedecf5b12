#pragma once
// A tiny HTTP server on 127.0.0.1 for the network tests: one thread takes
// the connections one after another, reads each request (head and the body
// its Content-Length announces) and sends what the test's reply function
// gives. No reply (nullopt) keeps the connection open and silent until the
// client gives up, which is how a hung server looks to the client.
//
// Given a certificate it speaks TLS. It also serves as a proxy: a CONNECT
// answered with a 200 goes on over the same connection, through TLS when
// it has a certificate, so one server plays both the proxy and the site.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// A certificate and its key, PEM files.
struct LocalTlsFiles {
  std::string CertFile;
  std::string KeyFile;
};

class LocalHttpServer {
 public:
  // The whole request as received: head, then body.
  using Reply = std::function<std::optional<std::string>(const std::string& request)>;

  explicit LocalHttpServer(Reply reply, const LocalTlsFiles* tls = nullptr) : reply_(std::move(reply)) {
    if (tls) {
      // A client that drops the connection must not end the test program.
      std::signal(SIGPIPE, SIG_IGN);
      tls_ = SSL_CTX_new(TLS_server_method());
      if (!tls_ || SSL_CTX_use_certificate_chain_file(tls_, tls->CertFile.c_str()) != 1 ||
          SSL_CTX_use_PrivateKey_file(tls_, tls->KeyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        return;
    }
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
    if (listen_ >= 0) ::close(listen_);
    if (tls_) SSL_CTX_free(tls_);
  }

  // Set before the first request: the answer goes a byte at a time with
  // this pause between bytes (a server that trickles).
  std::chrono::milliseconds ByteInterval{0};

  int Port() const { return port_; }
  std::string Url(const std::string& path) const {
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
  }
  // The requests received so far, head and body each.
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
  // The answer of a proxy that opens the tunnel.
  static std::string TunnelOpened() { return "HTTP/1.1 200 Connection established\r\n\r\n"; }

  // Makes a self-signed certificate for 127.0.0.1 and its key in the
  // folder, with `openssl` (bounded by a time-out); false when it failed.
  static bool MakeCertificate(const std::filesystem::path& folder, const std::string& name, LocalTlsFiles& files) {
    files.CertFile = (folder / (name + ".crt")).string();
    files.KeyFile = (folder / (name + ".key")).string();
    const std::string command =
        "timeout 60 openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
        "/CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        files.KeyFile + "' -out '" + files.CertFile + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 && std::filesystem::exists(files.CertFile);
  }

 private:
  // One connection, plain or through TLS.
  struct Connection {
    int fd = -1;
    SSL* ssl = nullptr;
    ~Connection() {
      if (ssl) SSL_free(ssl);
    }
    long Receive(char* buf, int size) { return ssl ? SSL_read(ssl, buf, size) : ::recv(fd, buf, size, 0); }
    long Send(const char* data, std::size_t size) {
      return ssl ? SSL_write(ssl, data, static_cast<int>(size)) : ::send(fd, data, size, MSG_NOSIGNAL);
    }
    bool StartTls(SSL_CTX* context) {
      ssl = SSL_new(context);
      return ssl && SSL_set_fd(ssl, fd) == 1 && SSL_accept(ssl) == 1;
    }
  };

  // The value of Content-Length in the head, 0 when none.
  static std::size_t ContentLength(const std::string& head) {
    std::string lower = head;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::size_t at = lower.find("\r\ncontent-length:");
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + 17, nullptr, 10);
  }

  // Reads one request (head and body); false when the client went.
  static bool ReadRequest(Connection& c, std::string& request) {
    char buf[4096];
    std::size_t end;
    while ((end = request.find("\r\n\r\n")) == std::string::npos) {
      const long n = c.Receive(buf, sizeof buf);
      if (n <= 0) return false;
      request.append(buf, static_cast<std::size_t>(n));
    }
    const std::size_t whole = end + 4 + ContentLength(request.substr(0, end + 2));
    while (request.size() < whole) {
      const long n = c.Receive(buf, sizeof buf);
      if (n <= 0) return false;
      request.append(buf, static_cast<std::size_t>(n));
    }
    return true;
  }

  void SendAnswer(Connection& c, const std::string& answer) {
    const bool trickle = ByteInterval.count() > 0;
    for (std::size_t sent = 0; sent < answer.size() && !stopping_;) {
      const std::size_t part = trickle ? 1 : answer.size() - sent;
      const long n = c.Send(answer.data() + sent, part);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
      // Short naps, so that the server's end is not held up.
      for (auto slept = std::chrono::milliseconds(0); trickle && slept < ByteInterval && !stopping_;
           slept += std::chrono::milliseconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  void Talk(Connection& c) {
    // A TLS client opens with a handshake record; a proxy's client with a
    // CONNECT in plain text.
    unsigned char first = 0;
    if (::recv(c.fd, &first, 1, MSG_PEEK) != 1) return;
    if (tls_ && first == 0x16 && !c.StartTls(tls_)) return;
    for (;;) {
      std::string request;
      if (!ReadRequest(c, request)) return;
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
      }
      const std::optional<std::string> answer = reply_(request);
      if (!answer) {
        char buf[4096];
        while (c.Receive(buf, sizeof buf) > 0) {
        }
        return;
      }
      SendAnswer(c, *answer);
      const bool tunnel = request.rfind("CONNECT ", 0) == 0 && answer->rfind("HTTP/1.1 200", 0) == 0;
      if (!tunnel) return;
      if (tls_ && !c.StartTls(tls_)) return;
    }
  }

  void Serve() {
    while (!stopping_) {
      const int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) return;
      {
        std::lock_guard lock(mutex_);
        client_ = fd;
      }
      {
        Connection c;
        c.fd = fd;
        Talk(c);
        if (c.ssl) SSL_shutdown(c.ssl);
      }
      ERR_clear_error();
      {
        std::lock_guard lock(mutex_);
        client_ = -1;
      }
      ::close(fd);
    }
  }

  Reply reply_;
  SSL_CTX* tls_ = nullptr;
  int listen_ = -1;
  int client_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// The certificates of a test program's TLS servers, made on first use in a
// private temporary folder that goes when the program ends: the site's,
// which the client is told to trust, and a stranger's, which it is not.
class LocalCertificates {
 public:
  static const LocalCertificates& Get() {
    static const LocalCertificates made;
    return made;
  }
  LocalTlsFiles Site, Stranger;
  bool Made = false;
  ~LocalCertificates() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

 private:
  LocalCertificates() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tiller_tls_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    Made = LocalHttpServer::MakeCertificate(folder_, "site", Site) &&
           LocalHttpServer::MakeCertificate(folder_, "stranger", Stranger);
  }
  std::filesystem::path folder_;
};
