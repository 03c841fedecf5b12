// The client over https against the test's own TLS server on 127.0.0.1,
// with certificates made for the run: a POST with its body, content type
// and basic login, the same through a proxy's tunnel, and the certificate
// and login checks that must refuse.
#include <gtest/gtest.h>

#include "local_http_server.h"
#include "platform/http_client.h"

namespace {

class HttpsClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LocalCertificates::Get().Made) << "openssl could not make the test certificates"; }

  static HttpRequest Post(const std::string& url) {
    HttpRequest r;
    r.Url = url;
    r.CaFile = Site().CertFile;
    r.ConnectTimeoutMs = 5000;
    r.TotalTimeoutMs = 20000;
    r.Post = true;
    r.Body = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<results>\xC0\r\n</results>\r\n";
    r.ContentType = "text/xml; charset=windows-1251";
    r.User = "judge";
    r.Password = "pa:ss word";
    return r;
  }

  // Made on first use, never while the tests are only listed.
  static const LocalTlsFiles& Site() { return LocalCertificates::Get().Site; }
  static const LocalTlsFiles& Stranger() { return LocalCertificates::Get().Stranger; }
};

// "judge:pa:ss word" in base64.
const char* const kLogin = "Authorization: Basic anVkZ2U6cGE6c3Mgd29yZA==\r\n";

TEST_F(HttpsClientTest, APostCarriesItsBodyTypeAndLogin) {
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", "<ok/>"); }, &Site());
  const HttpRequest request = Post(server.Url("/competitions/7/results"));
  const HttpResponse r = HttpSend(request);
  ASSERT_EQ(r.Outcome, HttpOutcome::Ok) << r.Error;
  EXPECT_EQ(r.Body, "<ok/>");
  ASSERT_EQ(server.Requests().size(), 1u);
  const std::string sent = server.Requests()[0];
  EXPECT_EQ(sent.rfind("POST /competitions/7/results HTTP/1.1\r\n", 0), 0u) << sent;
  EXPECT_NE(sent.find("Content-Type: text/xml; charset=windows-1251\r\n"), std::string::npos) << sent;
  EXPECT_NE(sent.find(kLogin), std::string::npos) << sent;
  EXPECT_EQ(sent.substr(sent.find("\r\n\r\n") + 4), request.Body);
  // The login is in no header but Authorization, and never in the address.
  EXPECT_EQ(sent.find("pa:ss"), std::string::npos);
}

// A GET of the same request sends no body; the login goes all the same.
TEST_F(HttpsClientTest, AGetSendsTheLoginAndNoBody) {
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", "<c/>"); }, &Site());
  HttpRequest request = Post(server.Url("/competitions/7.xml"));
  request.Post = false;
  const HttpResponse r = HttpSend(request);
  ASSERT_EQ(r.Outcome, HttpOutcome::Ok) << r.Error;
  const std::string sent = server.Requests().at(0);
  EXPECT_EQ(sent.rfind("GET /competitions/7.xml HTTP/1.1\r\n", 0), 0u) << sent;
  EXPECT_NE(sent.find(kLogin), std::string::npos) << sent;
  EXPECT_EQ(sent.find("Content-Type"), std::string::npos) << sent;
  EXPECT_EQ(sent.size(), sent.find("\r\n\r\n") + 4);
}

// Through a proxy the request goes in a tunnel the proxy opens with its
// own login; inside it the site still gets its login and body over TLS.
TEST_F(HttpsClientTest, APostThroughAProxyTunnel) {
  LocalHttpServer server(
      [](const std::string& request) -> std::optional<std::string> {
        if (request.rfind("CONNECT ", 0) == 0)
          return request.find("Proxy-Authorization: Basic ") == std::string::npos
                     ? LocalHttpServer::Answer("407 Proxy Authentication Required", "")
                     : LocalHttpServer::TunnelOpened();
        return LocalHttpServer::Answer("200 OK", "<tunnelled/>");
      },
      &Site());
  HttpRequest request = Post(server.Url("/competitions/7/results"));
  request.Proxy = {"127.0.0.1", server.Port(), "proxyman", "proxy-secret"};
  const HttpResponse r = HttpSend(request);
  ASSERT_EQ(r.Outcome, HttpOutcome::Ok) << r.Error;
  EXPECT_EQ(r.Body, "<tunnelled/>");
  const std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].rfind("CONNECT 127.0.0.1:" + std::to_string(server.Port()), 0), 0u) << requests[0];
  // The site's login never shows to the proxy.
  EXPECT_EQ(requests[0].find("Authorization: Basic anVk"), std::string::npos) << requests[0];
  EXPECT_EQ(requests[1].rfind("POST /competitions/7/results HTTP/1.1\r\n", 0), 0u) << requests[1];
  EXPECT_NE(requests[1].find(kLogin), std::string::npos) << requests[1];
  EXPECT_EQ(requests[1].substr(requests[1].find("\r\n\r\n") + 4), request.Body);
}

// Refused before or during the handshake: nothing of the request reaches
// a server the client cannot trust, and no password is in the error.
TEST_F(HttpsClientTest, UntrustedServersAndPlainLoginsAreRefused) {
  LocalHttpServer stranger([](const std::string&) { return LocalHttpServer::Answer("200 OK", "<x/>"); },
                           &Stranger());
  const HttpResponse untrusted = HttpSend(Post(stranger.Url("/competitions/7/results")));
  EXPECT_EQ(untrusted.Outcome, HttpOutcome::NetworkError);
  EXPECT_TRUE(stranger.Requests().empty());

  // The right certificate for another name (the site reached as localhost).
  LocalHttpServer site([](const std::string&) { return LocalHttpServer::Answer("200 OK", "<x/>"); }, &Site());
  const HttpResponse wrongName =
      HttpSend(Post("https://localhost:" + std::to_string(site.Port()) + "/competitions/7/results"));
  EXPECT_EQ(wrongName.Outcome, HttpOutcome::NetworkError);
  EXPECT_TRUE(site.Requests().empty());

  // A login over plain http is not sent at all.
  LocalHttpServer plain([](const std::string&) { return LocalHttpServer::Answer("200 OK", "<x/>"); });
  const HttpResponse unprotected = HttpSend(Post(plain.Url("/competitions/7/results")));
  EXPECT_EQ(unprotected.Outcome, HttpOutcome::NetworkError);
  EXPECT_TRUE(plain.Requests().empty());

  for (const HttpResponse* r : {&untrusted, &wrongName, &unprotected}) {
    EXPECT_FALSE(r->Error.empty());
    EXPECT_EQ(r->Error.find("pa:ss"), std::string::npos) << r->Error;
  }
}

}  // namespace
