#pragma once
// A blocking HTTP request (GET, or POST with a body) into memory, for the
// program's downloads and the federation's service. Only http and https
// addresses are taken, https with the server's certificate and name always
// checked; redirects are not followed; the answer is cut off at a size
// limit and the request at its time-outs. A server login goes only over
// https. The caller writes a good body to its file (WriteFileAtomically),
// so a failed download never costs the old file.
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
  // A POST sends Body with this Content-Type line value; a GET sends none.
  bool Post = false;
  std::string Body;
  std::string ContentType;
  // The server's basic login, handed to the network library apart from the
  // address; refused over plain http. The password is in no error text.
  std::string User;
  std::string Password;
  // When set, the certificate authorities trusted in place of the system's
  // (a test's own authority); the checks stay on either way.
  std::string CaFile;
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

// Runs the request as its Post flag says.
HttpResponse HttpSend(const HttpRequest& request);
// The request as a GET, whatever its Post flag.
HttpResponse HttpGet(const HttpRequest& request);

// The request on a worker thread while the calling (window) thread shows
// the program's progress window with `caption`, the bytes received and
// "Прервать", which cancels it; the window's events go on meanwhile.
HttpResponse HttpSendShowingProgress(HttpRequest request, const std::string& caption);
