// The regatta's certificate file on the ORC page: chosen on disk or
// downloaded from a server of the test's own. Only a whole certificate table
// replaces "orc_actual.csv", the file name and the grid; every failure says
// what went wrong, names the proxy without its password, and leaves all
// three as they were.
#include "dictionaries/certificate_download.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/program_folders.h"
#include "core/cp1251.h"
#include "dictionaries/dictionary_commands.h"
#include "dictionary_test_files.h"
#include "document/main_form.h"
#include "local_http_server.h"
#include "platform/grid_table.h"
#include "platform/progress_form.h"
#include "platform/scripted_presenter.h"
#include "scratch_program_folder.h"
#include "settings/setup_form.h"
#include "strict_presenter.h"

namespace {

// The Cyrillic here is in the program's one-byte code page, which is why tests turn it into UTF-8
// where they need that. The second yacht's name holds a comma inside quotes, so a reader that
// splits on commas alone would shift its GPH.
const std::string kCertificates =
    "SAILNUMB,NAME,GPH\r\n"
    "RUS 1234,Ветер,650.1\r\n"
    "RUS 77,\"Волна, вторая\",601.5\r\n";
const std::string kOldFile = "SAILNUMB,NAME\r\nRUS 1,Старая\r\n";

// Each test gets its own folder, presenter and main form, but the settings form and the download
// limits are shared by the whole process. SetUp saves what tests change there and TearDown puts it
// back. An earlier download is already on disk and in the form, so a failed one has something to
// leave alone.
class CertificateDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keep has to see the old path, so it comes before the assignment. Everything below that asks
    // for DownloadedCertificatePath() relies on the new path being set by then.
    scratch.Keep(UserProgramPath);
    UserProgramPath = scratch.Path("user");
    std::filesystem::create_directories(NativePath(UserProgramPath));
    FailOnUnscripted(presenter);
    BindDictionaryCommands(form);
    form.RegattaPageControl->Visible = true;  // a regatta is open
    TSetupForm& s = Settings();
    // These are the fields that Download and UseProxy overwrite. Pointer and text are stored
    // together, so that TearDown needs no second list of them.
    for (TEdit* edit : {s.ORCUrl, s.ProxyServer, s.ProxyPort, s.ProxyUsername, s.ProxyPassword})
      kept.emplace_back(edit, edit->Text());
    keptProxy = s.UseProxy->Checked();
    // DownloadLimits() hands out a reference that tests write through, so a copy by value is
    // needed here to have the old numbers later.
    keptLimits = DownloadLimits();
    DownloadLimits().ConnectTimeoutMs = 5000;
    DownloadLimits().TotalTimeoutMs = 20000;

    // The regatta shows an earlier download.
    WriteText(DownloadedCertificatePath(), kOldFile);
    form.ORCFileName->SetText("старый.csv");
    form.OrcDataGrid->LoadFromCSVText(kOldFile);
    // Cleared last, so that whatever setting the name and the grid does to the tick, a test starts
    // with it off and can take a tick as the download's doing.
    form.IsChanged->SetChecked(false);
  }
  void TearDown() override {
    for (auto& [edit, text] : kept) edit->SetText(text);
    Settings().UseProxy->SetChecked(keptProxy);
    DownloadLimits() = keptLimits;
  }

  // Runs the button's handler directly. The tests look at the file, grid and messages right after
  // this returns, so the handler must not return before the download has ended.
  void Download(const std::string& url) {
    Settings().ORCUrl->SetText(url);
    form.LoadORC->OnClick(*form.LoadORC);
  }
  void UseProxy(int port, const std::string& user, const std::string& password) {
    TSetupForm& s = Settings();
    s.UseProxy->SetChecked(true);
    s.ProxyServer->SetText("127.0.0.1");
    s.ProxyPort->SetText(std::to_string(port));
    s.ProxyUsername->SetText(user);
    s.ProxyPassword->SetText(password);
  }
  // Nothing of the regatta's certificates changed.
  void ExpectOldCertificates() {
    EXPECT_EQ(FileText(DownloadedCertificatePath()), kOldFile);
    EXPECT_EQ(form.ORCFileName->Text(), "старый.csv");
    EXPECT_EQ(form.OrcDataGrid->Cells(1, 1), "Старая");
    EXPECT_FALSE(form.IsChanged->Checked());
  }
  // Reports a count other than one but still returns, since a gtest ASSERT cannot be used in a
  // function with a result. With no message it gives an empty text instead of reading past the
  // end. The message is not consumed, so a test may call this twice.
  std::string OnlyMessage() {
    EXPECT_EQ(presenter.plainMessages.size(), 1u);
    return presenter.plainMessages.empty() ? std::string() : presenter.plainMessages[0];
  }

  // Members are destroyed in reverse order: the form goes first, while the presenter is still
  // there, and the folder goes after both. Keep the form below the presenter and its scope.
  ScratchProgramFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scoped{presenter};
  TMainForm form;
  std::vector<std::pair<TEdit*, std::string>> kept;
  bool keptProxy = false;
  CertificateDownloadLimits keptLimits;
};

TEST_F(CertificateDownloadTest, AGoodDownloadReplacesTheFileAndFillsTheGrid) {
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", kCertificates); });
  Download(server.Url("/public/WPub.dll?action=DownRMS&CountryId=RUS&ext=csv"));
  EXPECT_TRUE(presenter.plainMessages.empty());
  // Compared byte for byte, line ends and quotes included: the file keeps the server's table as
  // sent and is not written anew from the grid.
  EXPECT_EQ(FileText(DownloadedCertificatePath()), kCertificates);
  EXPECT_EQ(DownloadedCertificatePath(), scratch.Path("user/orc_actual.csv"));
  EXPECT_EQ(form.ORCFileName->Text(), DownloadedCertificatePath());
  const TAdvStringGrid& grid = *form.OrcDataGrid;
  EXPECT_EQ(grid.FixedRows(), 1);
  // An ASSERT, because row 2 is read below. The header and two yachts make 3 rows.
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(0, 0), "SAILNUMB");
  EXPECT_EQ(grid.Cells(1, 2), "Волна, вторая");
  EXPECT_TRUE(form.IsChanged->Checked());
  const std::string head = server.Requests().at(0);
  // The line end is part of the searched text, so a longer value after the same beginning would
  // not match.
  for (const char* line : {"Accept: text/html, */*\r\n", "Accept-Charset: win-1251\r\n"})
    EXPECT_NE(head.find(line), std::string::npos) << line;
}

// One way for the download to fail. The answer and the size limit produce the failure, and the
// head is the line the user must then see.
struct FailedCase {
  const char* name;
  std::optional<std::string> answer;  // none: the server hangs
  std::size_t maxBytes;
  const char* head;  // the message's first line
};

class FailedDownloadTest : public CertificateDownloadTest, public ::testing::WithParamInterface<FailedCase> {};

TEST_P(FailedDownloadTest, AFailureIsSaidAndChangesNothing) {
  const FailedCase& c = GetParam();
  DownloadLimits().MaxBytes = c.maxBytes;
  // A server that hangs is given up after 300 ms here; with the 20 s from SetUp the case would
  // only be slow. TearDown restores both limits.
  if (!c.answer) DownloadLimits().TotalTimeoutMs = 300;
  LocalHttpServer server([&](const std::string&) { return c.answer; });
  const std::string url = server.Url("/orc.csv");
  Download(url);
  const std::string message = OnlyMessage();
  // rfind with position 0 matches only at the start of the message, and the added line end makes
  // the head the whole first line, not just its beginning.
  EXPECT_EQ(message.rfind(std::string(c.head) + "\n", 0), 0u) << Cp1251ToUtf8(message);
  EXPECT_EQ(server.Requests().size(), 1u) << "a redirect is not followed";
  // Only the connection failures are held to an address line of their own.
  if (std::string(c.head) != "Ошибка создания файла") {
    EXPECT_NE(message.find("\nадрес : " + url + "\n"), std::string::npos) << Cp1251ToUtf8(message);
  }
  ExpectOldCertificates();
}

// A limit of 1 << 20 bytes is far above these answers, so it matters only in the oversized case.
// There 20 bytes let through the 19 bytes of the header line and one byte of the first yacht: a
// valid start of a table must still be refused. The last case arrives with status 200 and is
// refused for its content alone. The names become part of the test names, so they must be unique
// and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedDownloadTest,
    ::testing::Values(
        FailedCase{"NotFound", LocalHttpServer::Answer("404 Not Found", "<html>no</html>"), 1 << 20,
                   "Ошибка подключения (http)"},
        FailedCase{"Redirect",
                   LocalHttpServer::Answer("302 Found", "", "Location: http://127.0.0.1:1/orc.csv\r\n"), 1 << 20,
                   "Ошибка подключения (http)"},
        FailedCase{"Hung", std::nullopt, 1 << 20, "Ошибка подключения (indy)"},
        FailedCase{"Oversized", LocalHttpServer::Answer("200 OK", kCertificates), 20, "Ошибка подключения (indy)"},
        FailedCase{"NoCertificates", LocalHttpServer::Answer("200 OK", "<html>service busy</html>"), 1 << 20,
                   "Ошибка создания файла"}),
    [](const ::testing::TestParamInfo<FailedCase>& info) { return std::string(info.param.name); });

// The server's bytes are decoded into the program's code page by the
// charset it declares, by a byte-order mark or as valid UTF-8; bytes that do
// not fit the charset named, or one the program does not know, are said and
// change nothing.
TEST_F(CertificateDownloadTest, TheAnswerIsDecodedByItsCharset) {
  // The same table in the other encoding. Every good case below must end in the same file as
  // kCertificates, so UTF-8 is converted before saving and a byte-order mark is dropped.
  const std::string utf8 = Cp1251ToUtf8(kCertificates);
  struct Case {
    const char* name;
    std::string body, contentType;
    bool good;
  } cases[] = {
      {"declared utf-8", utf8, "text/csv; charset=UTF-8", true},
      {"declared quoted", utf8, "text/csv; charset=\"utf-8\"", true},
      {"byte-order mark", "\xEF\xBB\xBF" + utf8, "text/csv", true},
      {"valid utf-8 undeclared", utf8, "", true},
      {"declared cp1251", kCertificates, "text/csv; charset=windows-1251", true},
      {"undeclared cp1251", kCertificates, "", true},
      {"cp1251 declared as utf-8", kCertificates, "text/csv; charset=utf-8", false},
      {"unknown charset", utf8, "text/csv; charset=x-unknown", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A good case replaces the file, name and grid, so each round first sets up again what SetUp
    // did. Without this a later failure would be compared with the previous round's download.
    presenter.plainMessages.clear();
    WriteText(DownloadedCertificatePath(), kOldFile);
    form.ORCFileName->SetText("старый.csv");
    form.OrcDataGrid->LoadFromCSVText(kOldFile);
    form.IsChanged->SetChecked(false);
    // An empty type sends no Content-Type line at all, which is what the undeclared cases need.
    const std::string type = c.contentType.empty() ? "" : "Content-Type: " + c.contentType + "\r\n";
    LocalHttpServer server([&](const std::string&) { return LocalHttpServer::Answer("200 OK", c.body, type); });
    Download(server.Url("/orc.csv"));
    if (c.good) {
      EXPECT_TRUE(presenter.plainMessages.empty());
      EXPECT_EQ(FileText(DownloadedCertificatePath()), kCertificates);
      EXPECT_EQ(form.OrcDataGrid->Cells(1, 2), "Волна, вторая");
    } else {
      // The code-page table declared as UTF-8 fails at its first Cyrillic letters: В is the byte
      // C2, which in UTF-8 needs a following byte from 80 to BF, but е is E5.
      EXPECT_EQ(OnlyMessage().rfind("Ошибка создания файла\n", 0), 0u);
      ExpectOldCertificates();
    }
  }
}

// The download runs off the window thread with the progress window's
// cancel button; a cancelled download says nothing and changes nothing.
TEST_F(CertificateDownloadTest, ADownloadCanBeCancelledFromTheProgressWindow) {
  // The server hangs, so without the cancel the download would run into the 20 s limit and end
  // with a message.
  LocalHttpServer server([](const std::string&) { return std::nullopt; });
  bool offered = false;
  Connection cancel = ProgressForm().OnUpdate.Connect([&](const TProgressForm& p, bool) {
    // Updates while the window is hidden or has no cancel button are passed over. The flag set
    // below proves that the button was really offered, and that the quiet end came from pressing
    // it.
    if (!p.Visible || !p.CanCancel) return;
    offered = true;
    EXPECT_EQ(p.CancelCaption, "Прервать");
    ProgressForm().Cancel();
  });
  Download(server.Url("/orc.csv"));
  EXPECT_TRUE(offered);
  EXPECT_TRUE(presenter.plainMessages.empty());
  EXPECT_FALSE(ProgressForm().Visible);
  EXPECT_FALSE(ProgressForm().CanCancel);
  ExpectOldCertificates();
}

// A server that sends a byte now and then is cut off by the low-speed
// limit with a message, long before the whole time-out.
TEST_F(CertificateDownloadTest, ATricklingServerIsCutOffWithAMessage) {
  // Raised above SetUp's 20 s so that the total limit is not what ends the download: at 300 ms a
  // byte the table's 71 bytes alone take over 21 s. The one-second low-speed limit is left to act.
  DownloadLimits().TotalTimeoutMs = 60000;
  DownloadLimits().LowSpeedSeconds = 1;
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", kCertificates); });
  server.ByteInterval = std::chrono::milliseconds(300);
  Download(server.Url("/orc.csv"));
  EXPECT_NE(OnlyMessage().find("слишком медленно"), std::string::npos) << Cp1251ToUtf8(OnlyMessage());
  ExpectOldCertificates();
}

// A file the download cannot write (a folder stands at its name): the old
// name and grid stay.
TEST_F(CertificateDownloadTest, AFileThatCannotBeWrittenIsSaid) {
  // The file must go first, since a folder cannot be created where a file stands. The folder
  // inside makes it non-empty, so it can be neither removed nor replaced by a plain file
  // operation.
  std::filesystem::remove(NativePath(DownloadedCertificatePath()));
  std::filesystem::create_directories(NativePath(DownloadedCertificatePath()) / "inside");
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", kCertificates); });
  Download(server.Url("/orc.csv"));
  const std::string message = OnlyMessage();
  EXPECT_EQ(message.rfind("Ошибка создания файла\nтекст ошибки : ", 0), 0u) << Cp1251ToUtf8(message);
  EXPECT_NE(message.find("\n файл : " + DownloadedCertificatePath() + "\n"), std::string::npos);
  // ExpectOldCertificates would compare the file too, and a folder now stands in its place, so the
  // name and grid are checked on their own.
  EXPECT_EQ(form.ORCFileName->Text(), "старый.csv");
  EXPECT_EQ(form.OrcDataGrid->Cells(1, 1), "Старая");
}

// Through the proxy of the settings: the whole address in the request line
// and the login; the messages name the proxy and its user, never the
// password.
TEST_F(CertificateDownloadTest, TheDownloadGoesThroughTheProxyOfTheSettings) {
  // Plays the proxy: a request without a Basic login gets 407, one with it gets the table. The
  // test holds whether the login comes with the first request or only after a 407.
  LocalHttpServer proxy([](const std::string& head) -> std::optional<std::string> {
    if (head.find("Proxy-Authorization: Basic ") == std::string::npos)
      return LocalHttpServer::Answer("407 Proxy Authentication Required", "");
    return LocalHttpServer::Answer("200 OK", kCertificates);
  });
  UseProxy(proxy.Port(), "scorer", "Пароль-1");
  // Names under .invalid never resolve, so the table can only have come by way of the proxy.
  Download("http://certificates.invalid/public/WPub.dll?ext=csv");
  EXPECT_TRUE(presenter.plainMessages.empty());
  EXPECT_EQ(FileText(DownloadedCertificatePath()), kCertificates);
  EXPECT_EQ(proxy.Requests().at(0).rfind("GET http://certificates.invalid/public/WPub.dll?ext=csv HTTP/1.1", 0), 0u);
}

TEST_F(CertificateDownloadTest, AProxyFailureNamesTheProxyWithoutThePassword) {
  struct Case {
    std::string user;
    std::string proxyLine;
  };
  // With a user the proxy line ends in the login; with an empty user it stops after the port, with
  // no empty login shown. The password is set both times and must appear in neither message.
  for (const Case& c : {Case{"scorer", "Прокси сервер : 127.0.0.1:PORT, логин : scorer"},
                        Case{"", "Прокси сервер : 127.0.0.1:PORT"}}) {
    presenter.plainMessages.clear();
    LocalHttpServer proxy(
        [](const std::string&) { return LocalHttpServer::Answer("407 Proxy Authentication Required", ""); });
    UseProxy(proxy.Port(), c.user, "Пароль-1");
    Download("http://certificates.invalid/orc.csv");
    // The port is known only once the server runs, so it is put in place of the four letters PORT,
    // in a copy because the case is const.
    std::string line = c.proxyLine;
    line.replace(line.find("PORT"), 4, std::to_string(proxy.Port()));
    const std::string message = OnlyMessage();
    // Takes the end of the message, one character longer than the line, so the line must come last
    // and start on its own. With port 8080 and no login the line has 30 characters and the last 31
    // are compared. A message shorter than that makes substr throw, which also fails the test.
    EXPECT_EQ(message.substr(message.size() - line.size() - 1), "\n" + line) << Cp1251ToUtf8(message);
    EXPECT_EQ(message.find("Пароль-1"), std::string::npos);
    ExpectOldCertificates();
  }
}

// Unticked, no proxy is used even when the settings still name one.
TEST_F(CertificateDownloadTest, AnUntickedProxyIsNotUsed) {
  // The proxy would answer with a table that loads too, so using it by mistake would raise no
  // message. The request list and the file's content tell the two apart.
  LocalHttpServer proxy([](const std::string&) { return LocalHttpServer::Answer("200 OK", "SAILNUMB\r\nproxy\r\n"); });
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", kCertificates); });
  UseProxy(proxy.Port(), "scorer", "x");
  Settings().UseProxy->SetChecked(false);
  Download(server.Url("/orc.csv"));
  EXPECT_TRUE(proxy.Requests().empty());
  EXPECT_EQ(FileText(DownloadedCertificatePath()), kCertificates);
}

// Three choices in a row on one form, each starting from what the last one left: cancelled, a
// missing file, then a good one. The order matters, as the ticked box and the single message are
// checked before the good file is chosen.
TEST_F(CertificateDownloadTest, ChoosingAFileLoadsItOrKeepsTheGrid) {
  const std::string chosen = scratch.Path("user/mine.csv");
  WriteText(chosen, kCertificates);

  presenter.AnswerFile(std::nullopt);  // cancelled: nothing changes
  form.LoadORCfile->OnClick(*form.LoadORCfile);
  EXPECT_EQ(form.ORCFileName->Text(), "старый.csv");
  EXPECT_FALSE(form.IsChanged->Checked());
  EXPECT_EQ(presenter.fileChoices.at(0).filter, "ORC CSV|*.csv");
  EXPECT_EQ(presenter.fileChoices.at(0).initialDir, scratch.Path("user/"));

  presenter.AnswerFile(scratch.Path("user/missing.csv"));  // the name stays, the grid too
  form.LoadORCfile->OnClick(*form.LoadORCfile);
  EXPECT_EQ(OnlyMessage(), "Не найден файл с данными ORC\n\n" + scratch.Path("user/missing.csv"));
  EXPECT_EQ(form.ORCFileName->Text(), scratch.Path("user/missing.csv"));
  EXPECT_EQ(form.OrcDataGrid->Cells(1, 1), "Старая");
  EXPECT_TRUE(form.IsChanged->Checked());

  presenter.AnswerFile(chosen);
  form.LoadORCfile->OnClick(*form.LoadORCfile);
  EXPECT_EQ(form.ORCFileName->Text(), chosen);
  EXPECT_EQ(form.OrcDataGrid->Cells(1, 1), "Ветер");
  EXPECT_EQ(form.OrcDataGrid->FixedRows(), 1);
}

TEST(CertificateDownloadText, NetworkFailuresAreNamedByTheirText) {
  struct Case {
    HttpOutcome outcome;
    const char* error;
    const char* head;
    std::string said;  // the error line as shown
  };
  // The first two cases both mention 404 but get different heads: an HTTP error keeps its general
  // head, and only a network error is searched for that text. A time-out gets an explanation with
  // the library's words in brackets; the other errors are shown unchanged. The proxy line, when
  // given, comes last.
  for (const Case& c : {Case{HttpOutcome::HttpError, "HTTP/1.1 404 Not Found", "Ошибка подключения (http)", "HTTP/1.1 404 Not Found"},
                        Case{HttpOutcome::NetworkError, "server said 404", "На сайте ORC не найден файл RUS", "server said 404"},
                        Case{HttpOutcome::NetworkError, "connect: Network is unreachable", "Ошибка доступа в интернет",
                             "connect: Network is unreachable"},
                        Case{HttpOutcome::TimedOut, "Operation timed out", "Ошибка подключения (indy)",
                             "сервер не ответил вовремя или передает данные слишком медленно (Operation timed out)"}}) {
    HttpResponse r;
    r.Outcome = c.outcome;
    r.Error = c.error;
    EXPECT_EQ(DownloadFailureText(r, "http://a/b", "Прокси сервер : p:1"),
              std::string(c.head) + "\nтекст ошибки : " + c.said + "\nадрес : http://a/b\nПрокси сервер : p:1");
  }
}

}  // namespace
