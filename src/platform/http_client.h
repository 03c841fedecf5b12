#pragma once
// A blocking HTTP GET into memory, for the program's downloads. Only http
// and https addresses are taken, https with the server's certificate and
// name checked; redirects are not followed; the answer is cut off at a size
// limit and the request at its time-outs. The caller writes a good body to
// its file (WriteFileAtomically), so a failed download never costs the old
// file.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct HttpProxy {
  // Empty: no proxy, also none from the environment.
  std::string Host;
  int Port = 0;
  std::string User;
  // Used for the request only; never part of an error text.
  std::string Password;
};

struct HttpRequest {
  std::string Url;
  HttpProxy Proxy;
  // Extra request lines ("Accept: text/html, */*").
  std::vector<std::string> Headers;
  std::string UserAgent;
  // Time to set up the connection, and the most the whole request may take.
  long ConnectTimeoutMs = 20000;
  long TotalTimeoutMs = 300000;
  // Larger answers are refused.
  std::size_t MaxBytes = std::size_t{64} << 20;
  // A transfer slower than this many bytes a second for this many seconds
  // ends: a server that sends a byte now and then does not hold the
  // download for the whole time-out.
  long LowSpeedBytes = 1024;
  long LowSpeedSeconds = 15;
  // Asked now and then while the request runs (on the thread running it)
  // with the bytes received and those announced (0 when unknown); false
  // ends the request as cancelled.
  std::function<bool(std::size_t received, std::size_t expected)> Progress;
};

enum class HttpOutcome {
  Ok,
  // The server answered with a status other than 2xx (redirects included).
  HttpError,
  // The answer was larger than the limit.
  TooLarge,
  // The time-out ran out, or the transfer stayed below the low speed.
  TimedOut,
  // The caller's progress answer ended it.
  Cancelled,
  // Any other failure: address, connection, TLS, proxy.
  NetworkError,
};

struct HttpResponse {
  HttpOutcome Outcome = HttpOutcome::NetworkError;
  // The answer's status (0 when none came).
  long Status = 0;
  // The body of a good answer; empty after a failure.
  std::string Body;
  // The answer's Content-Type line as sent ("text/csv; charset=utf-8").
  std::string ContentType;
  // What went wrong, in plain words ("HTTP/1.1 404 Not Found"); no secret.
  std::string Error;
};

HttpResponse HttpGet(const HttpRequest& request);
