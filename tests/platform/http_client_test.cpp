// The download client against a server of the test's own on 127.0.0.1: good
// answers, error statuses, a redirect it must not follow, a server that
// never answers, answers over the size limit and the way through a proxy.
#include "platform/http_client.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <string>
#include <vector>

#include "local_http_server.h"
#include "needed_libraries.h"

namespace {

HttpRequest RequestFor(const std::string& url) {
  HttpRequest r;
  r.Url = url;
  r.ConnectTimeoutMs = 5000;
  r.TotalTimeoutMs = 20000;
  return r;
}

TEST(HttpClientTest, AGoodAnswerGivesItsBodyAndSendsTheRequestLines) {
  const std::string body("SAILNUMB,NAME\r\nRUS 1,\"A\0B\"\r\n", 27);
  LocalHttpServer server([&](const std::string&) { return LocalHttpServer::Answer("200 OK", body); });
  HttpRequest request = RequestFor(server.Url("/public/WPub.dll?action=DownRMS&ext=csv"));
  request.Headers = {"Accept: text/html, */*", "Accept-Charset: win-1251"};
  request.UserAgent = "Agent/1.0";

  const HttpResponse r = HttpGet(request);
  EXPECT_EQ(r.Outcome, HttpOutcome::Ok) << r.Error;
  EXPECT_EQ(r.Status, 200);
  EXPECT_EQ(r.Body, body);
  ASSERT_EQ(server.Requests().size(), 1u);
  const std::string head = server.Requests()[0];
  EXPECT_EQ(head.rfind("GET /public/WPub.dll?action=DownRMS&ext=csv HTTP/1.1\r\n", 0), 0u) << head;
  for (const char* line : {"Accept: text/html, */*\r\n", "Accept-Charset: win-1251\r\n", "User-Agent: Agent/1.0\r\n"})
    EXPECT_NE(head.find(line), std::string::npos) << line;
}

struct FailureCase {
  const char* name;
  std::string answer;
  HttpOutcome outcome;
  long status;
  const char* errorPart;
};

class HttpClientFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Error answers and redirects give no body; the client never asks the
// redirect's target.
TEST_P(HttpClientFailureTest, AnErrorAnswerIsReportedWithItsStatusLine) {
  const FailureCase& c = GetParam();
  LocalHttpServer server([&](const std::string&) { return c.answer; });
  const HttpResponse r = HttpGet(RequestFor(server.Url("/file.csv")));
  EXPECT_EQ(r.Outcome, c.outcome);
  EXPECT_EQ(r.Status, c.status);
  EXPECT_TRUE(r.Body.empty());
  EXPECT_NE(r.Error.find(c.errorPart), std::string::npos) << r.Error;
  EXPECT_EQ(server.Requests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HttpClientFailureTest,
    ::testing::Values(
        FailureCase{"NotFound", LocalHttpServer::Answer("404 Not Found", "no such file"), HttpOutcome::HttpError, 404,
                    "HTTP/1.1 404 Not Found"},
        FailureCase{"Redirect",
                    LocalHttpServer::Answer("302 Found", "moved", "Location: http://127.0.0.1:1/elsewhere.csv\r\n"),
                    HttpOutcome::HttpError, 302, "HTTP/1.1 302 Found"},
        FailureCase{"ServerError", LocalHttpServer::Answer("500 Internal Server Error", ""), HttpOutcome::HttpError,
                    500, "500"},
        FailureCase{"NotHttp", "SSH-2.0-OpenSSH\r\n\r\n", HttpOutcome::NetworkError, 0, ""}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The server takes the request and never answers: the test's short time-out
// ends the request, the server notices the client leave.
// A server that sends a byte now and then would hold the request for the
// whole time-out: the low-speed limit ends it after its window instead.
TEST(HttpClientTest, AServerThatTricklesIsCutOffByTheLowSpeedLimit) {
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", std::string(4096, 'x')); });
  server.ByteInterval = std::chrono::milliseconds(200);
  HttpRequest request = RequestFor(server.Url("/slow.csv"));
  request.TotalTimeoutMs = 60000;
  request.LowSpeedSeconds = 1;
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse r = HttpGet(request);
  EXPECT_EQ(r.Outcome, HttpOutcome::TimedOut) << r.Error;
  EXPECT_TRUE(r.Body.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// The caller's progress answer ends a request that is waiting on a silent
// server; the progress it saw is the bytes received so far.
TEST(HttpClientTest, AProgressAnswerOfFalseCancelsTheRequest) {
  LocalHttpServer server([](const std::string&) { return std::nullopt; });
  HttpRequest request = RequestFor(server.Url("/hang.csv"));
  int asked = 0;
  request.Progress = [&](std::size_t received, std::size_t) {
    EXPECT_EQ(received, 0u);
    return ++asked < 3;
  };
  const HttpResponse r = HttpGet(request);
  EXPECT_EQ(r.Outcome, HttpOutcome::Cancelled) << r.Error;
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(r.Body.empty());
}

TEST(HttpClientTest, AServerThatNeverAnswersRunsIntoTheTimeOut) {
  LocalHttpServer server([](const std::string&) { return std::nullopt; });
  HttpRequest request = RequestFor(server.Url("/hang.csv"));
  request.TotalTimeoutMs = 300;
  const HttpResponse r = HttpGet(request);
  EXPECT_EQ(r.Outcome, HttpOutcome::TimedOut) << r.Error;
  EXPECT_TRUE(r.Body.empty());
  EXPECT_FALSE(r.Error.empty());
}

// Announced or not, an answer over the limit is refused whole, also an
// error page, which is never kept.
TEST(HttpClientTest, AnAnswerOverTheLimitIsRefused) {
  const std::string big(5000, 'x');
  const std::vector<std::string> answers = {
      LocalHttpServer::Answer("200 OK", big),
      "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big,
      "HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n" + big,
  };
  for (const std::string& answer : answers) {
    LocalHttpServer server([&](const std::string&) { return answer; });
    HttpRequest request = RequestFor(server.Url("/big.csv"));
    request.MaxBytes = 1000;
    const HttpResponse r = HttpGet(request);
    EXPECT_EQ(r.Outcome, HttpOutcome::TooLarge) << answer.substr(0, 40);
    EXPECT_TRUE(r.Body.empty());
  }
  // Exactly at the limit is still good.
  LocalHttpServer server([&](const std::string&) { return LocalHttpServer::Answer("200 OK", big); });
  HttpRequest request = RequestFor(server.Url("/big.csv"));
  request.MaxBytes = big.size();
  EXPECT_EQ(HttpGet(request).Body, big);
}

// Through a proxy the whole address goes in the request line with the
// proxy's basic login; the password is in no error text.
TEST(HttpClientTest, AProxyGetsTheWholeAddressAndItsLogin) {
  LocalHttpServer proxy([](const std::string& head) -> std::optional<std::string> {
    if (head.find("Proxy-Authorization: Basic ") == std::string::npos)
      return LocalHttpServer::Answer("407 Proxy Authentication Required", "");
    return LocalHttpServer::Answer("200 OK", "via proxy");
  });
  HttpRequest request = RequestFor("http://certificates.invalid/public/WPub.dll?ext=csv");
  request.Proxy = {"127.0.0.1", proxy.Port(), "scorer", "s3cret:pass"};
  const HttpResponse r = HttpGet(request);
  EXPECT_EQ(r.Outcome, HttpOutcome::Ok) << r.Error;
  EXPECT_EQ(r.Body, "via proxy");
  ASSERT_EQ(proxy.Requests().size(), 1u);
  const std::string head = proxy.Requests()[0];
  EXPECT_EQ(head.rfind("GET http://certificates.invalid/public/WPub.dll?ext=csv HTTP/1.1\r\n", 0), 0u) << head;
  // "scorer:s3cret:pass" in base64.
  EXPECT_NE(head.find("Proxy-Authorization: Basic c2NvcmVyOnMzY3JldDpwYXNz\r\n"), std::string::npos) << head;

  // A proxy typed with its password in the address: the failure's text
  // does not repeat it.
  HttpRequest bad = RequestFor("http://certificates.invalid/x.csv");
  bad.Proxy = {"http://scorer:s3cret:pass@127.0.0.1:1", 1, "scorer", "s3cret:pass"};
  const HttpResponse failed = HttpGet(bad);
  EXPECT_NE(failed.Outcome, HttpOutcome::Ok);
  EXPECT_EQ(failed.Error.find("s3cret"), std::string::npos) << failed.Error;
}

// Without a proxy none is used, also none from the environment.
TEST(HttpClientTest, NoProxyIgnoresTheEnvironmentsProxy) {
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", "direct"); });
  ::setenv("http_proxy", "http://127.0.0.1:1", 1);
  const HttpResponse r = HttpGet(RequestFor(server.Url("/direct.csv")));
  ::unsetenv("http_proxy");
  EXPECT_EQ(r.Body, "direct") << r.Error;
}

// Only web addresses are fetched: a file or another scheme from the
// settings is refused before anything is read.
TEST(HttpClientTest, OnlyWebAddressesAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x.csv", "gopher://127.0.0.1/"}) {
    const HttpResponse r = HttpGet(RequestFor(url));
    EXPECT_EQ(r.Outcome, HttpOutcome::NetworkError) << url;
    EXPECT_TRUE(r.Body.empty()) << url;
  }
}

// Most sessions never download: the network library and the TLS, login and
// directory libraries it brings are opened by the first request, not paid
// for at every start.
TEST(HttpClientTest, TheNetworkLibraryIsOpenedByTheFirstRequestNotAtTheStart) {
  const std::vector<std::string> needed = NeededLibraries("/proc/self/exe");
  ASSERT_FALSE(needed.empty());
  for (const std::string& name : needed) EXPECT_EQ(name.find("libcurl"), std::string::npos) << name;

  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", "RUS 1"); });
  const HttpResponse r = HttpGet(RequestFor(server.Url("/file.csv")));
  EXPECT_EQ(r.Outcome, HttpOutcome::Ok) << r.Error;
  EXPECT_EQ(r.Body, "RUS 1");
  EXPECT_NE(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

}  // namespace
