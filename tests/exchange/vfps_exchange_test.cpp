// The federation exchange against the test's own HTTPS server on
// 127.0.0.1: the load command builds a new regatta from the competition,
// the send command posts the results with the login, also through a proxy;
// every failure is reported in the dialog, leaves the open regatta as it
// was, and no password shows anywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/constants.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/fixed_words.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/document_fixture.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_state.h"
#include "document/subsystem_hooks.h"
#include "exchange/exchange_commands.h"
#include "exchange/exchange_state.h"
#include "exchange/vfps_commands.h"
#include "exchange/vfps_form.h"
#include "exchange/vfps_results.h"
#include "local_http_server.h"
#include "settings/setup_form.h"

namespace {

const std::string kPassword = "s3cr&t<pass>";
const std::string kProxyPassword = "proxy-pa55";

std::string Fixture(const std::string& name) {
  const char* root = std::getenv("TILLER_TEST_DATA");
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(std::string(root ? root : "tests/data") + "/exchange/" + name, bytes, 1 << 20));
  return bytes;
}

// What the dialog showed when the test's answer closed it.
struct Shown {
  std::vector<std::string> answer;
  std::vector<std::string> sent;
  TColor status = clNone;
  std::string statusText;
};

class VfpsExchangeTest : public DocumentTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LocalCertificates::Get().Made) << "openssl could not make the test certificates";
    Transport().CaFile = Site().CertFile;
    Transport().ConnectTimeoutMs = 5000;
    Transport().TotalTimeoutMs = 20000;
    settings.VFPS_Username->SetText("judge");
    settings.VFPS_Password->SetText(kPassword);
  }
  TVfpsTransport& Transport() { return form.State<TExchangeState>().Transport; }

  void UseServer(const LocalHttpServer& server) { settings.VfpsServiceBase->SetText(server.Url("/api")); }
  void UseProxy(const LocalHttpServer& proxy) {
    settings.UseProxy->SetChecked(true);
    settings.ProxyServer->SetText("127.0.0.1");
    settings.ProxyPort->SetText(std::to_string(proxy.Port()));
    settings.ProxyUsername->SetText("proxyman");
    settings.ProxyPassword->SetText(kProxyPassword);
  }

  // A cruising regatta saved under a name, with one participant.
  void OpenCruisingRegatta() {
    NewRegatta(REGATTA_KIND_OFFSHORE);
    TAdvStringGrid* grid = AddClass("ORC", GroupParams(CALCTYPE_TOD, NORMAL_GROUP, "1"));
    SetEntry(grid, 0, "RUS", "55", "", "Старый Участник");
    form.RegName->SetLines({"Старая регата"});
    form.RegId->SetText("17");
    RegattaFileName = scratch.Path("old.rgd");
  }

  // The regatta as the user sees it: file, kind, parameters and tables.
  std::string Snapshot() {
    std::string s = RegattaFileName + "|" + std::to_string(form.IsSport()) + std::to_string(form.IsOffshore()) + "|" +
                    form.RegId->Text() + "|";
    for (const std::string& line : form.RegName->Lines()) s += line + "/";
    for (int p = 2; p < form.RegattaPageControl->PageCount(); ++p) {
      const TTabSheet* page = form.RegattaPageControl->Page(p);
      s += "[" + page->Caption + "]";
      if (const TAdvStringGrid* grid = TMainForm::PageClassGrid(page))
        for (int r = 0; r < grid->RowCount(); ++r)
          for (int c = 0; c < grid->ColCount(); ++c) s += grid->Cells(c, r) + ";";
    }
    return s;
  }

  // Runs the command, answering its questions, and keeps what the dialog
  // showed.
  Shown Run(void (*command)(TMainForm&)) {
    Shown shown;
    // The load's question comes before any message a test queued.
    presenter.messageAnswers.push_front({mrYes, false});
    presenter.AnswerModal([&shown](TForm& f) {
      auto& dialog = static_cast<TLoadVFPS&>(f);
      shown.answer = dialog.RequaestText->Lines();
      for (int r = dialog.SendGrid->FixedRows(); r < dialog.SendGrid->RowCount(); ++r)
        shown.sent.push_back(dialog.SendGrid->Cells(0, r) + ":" + dialog.SendGrid->Cells(1, r));
      shown.status = dialog.StatusColour();
      shown.statusText = dialog.LabelResult->Caption;
      return static_cast<int>(mrOk);
    });
    command(form);
    return shown;
  }

  // No password in anything the user or a file can see.
  void ExpectNoPassword(const Shown& shown) {
    std::string seen;
    for (const std::string& line : shown.answer) seen += line + "\n";
    for (const MessageRequest& m : presenter.messages) seen += m.caption + m.text;
    for (const std::string& m : presenter.plainMessages) seen += m;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Root())) {
      std::string bytes;
      if (entry.is_regular_file() && ReadFileBytes(entry.path().string(), bytes, 1 << 24)) seen += bytes;
    }
    for (const std::string& secret : {kPassword, kProxyPassword, std::string("czNjcj")})
      EXPECT_EQ(seen.find(secret), std::string::npos) << secret;
  }

  // Made on first use, never while the tests are only listed.
  static const LocalTlsFiles& Site() { return LocalCertificates::Get().Site; }
  static const LocalTlsFiles& Stranger() { return LocalCertificates::Get().Stranger; }
};

TEST_F(VfpsExchangeTest, TheCompetitionBecomesANewUnnamedSportRegatta) {
  const std::string xml = Fixture("competition.xml");
  LocalHttpServer server([&](const std::string&) { return LocalHttpServer::Answer("200 OK", xml); }, &Site());
  UseServer(server);
  OpenCruisingRegatta();
  presenter.AnswerMessage(mrOk);  // the two entries left out
  presenter.AnswerMessage(mrOk);
  // The window's look and the class list's buttons follow the new regatta.
  std::vector<std::string> refreshed;
  Subsystems().ApplyFonts = [&refreshed](TMainForm& f) { refreshed.push_back("fonts " + JoinList(f.ClassNames, ",")); };
  Subsystems().SetClassListButtons = [&refreshed](TMainForm& f) {
    refreshed.push_back("buttons " + JoinList(f.ClassNames, ","));
  };
  const Shown shown = Run(LoadFromVFPSClick);
  Subsystems().ApplyFonts = nullptr;
  Subsystems().SetClassListButtons = nullptr;
  EXPECT_EQ(refreshed, (std::vector<std::string>{"fonts Лазер,470", "buttons Лазер,470"}));

  ASSERT_EQ(shown.status, clGreen) << (shown.answer.empty() ? "" : shown.answer[0]);
  const std::string request = server.Requests().at(0);
  EXPECT_EQ(request.rfind("GET /api/competitions/17.xml HTTP/1.1\r\n", 0), 0u) << request;
  // "judge:s3cr&t<pass>" in base64.
  EXPECT_NE(request.find("Authorization: Basic anVkZ2U6czNjciZ0PHBhc3M+\r\n"), std::string::npos) << request;
  EXPECT_NE(request.find("Accept-Charset: win-1251\r\n"), std::string::npos) << request;

  // A save never goes over the file that was open.
  EXPECT_EQ(RegattaFileName, "");
  EXPECT_TRUE(form.IsSport());
  EXPECT_FALSE(form.IsOffshore());
  EXPECT_EQ(form.RegId->Text(), "2023-17");
  EXPECT_EQ(form.RegPlace->Text(), "Яхт-клуб \"Парус\"");
  EXPECT_EQ(form.RegName->Lines(), (std::vector<std::string>{"Кубок & первенство"}));
  EXPECT_EQ(form.RegBegDat->Text(), FormatRegattaDate(ParseDateTime("01-05-2023")));
  EXPECT_EQ(form.RegEndDat->Text(), FormatRegattaDate(ParseDateTime("04-05-2023")));
  // "Лазер" listed twice in two spellings is one page.
  EXPECT_EQ(form.ClassNames, (std::vector<std::string>{"Лазер", "470"}));

  ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
  TAdvStringGrid* laser = form.CurClassGrid;
  const int first = laser->FixedRows();
  EXPECT_EQ(Cell(laser, COL_SAIL, first), "101");
  EXPECT_EQ(Cell(laser, COL_FIO, first), "Иванов Иван");
  EXPECT_EQ(Cell(laser, COL_BD, first), "03-02-2001");
  EXPECT_EQ(Cell(laser, COL_SEX, first), "м");
  EXPECT_EQ(Cell(laser, COL_TEAM, first), "ЦСКА");
  // An entry naming the class in capitals goes to its page.
  EXPECT_EQ(Cell(laser, COL_SAIL, first + 1), "3");
  EXPECT_EQ(Cell(laser, COL_COUNTRY, first + 1), "EST");
  EXPECT_EQ(Cell(laser, COL_FIO, first + 1), "");

  ASSERT_TRUE(form.SelectClassPage("470", false, ""));
  TAdvStringGrid* crew = form.CurClassGrid;
  const int row = crew->FixedRows();
  EXPECT_EQ(Cell(crew, COL_SAIL, row), "7");
  EXPECT_EQ(Cell(crew, COL_FIO, row), CellOf({"Петров Пётр", "Сидоров  Сидор"}));
  EXPECT_EQ(Cell(crew, COL_SEX, row), CellOf({"Male", "ж"}));
  EXPECT_EQ(Cell(crew, COL_BD, row), CellOf({"--", "12-11-2003"}));
  EXPECT_EQ(Cell(crew, COL_ROLE, row), CellOf({"рулевой", "матрос"}));
  // The second member's id and coach stay on the second line.
  EXPECT_EQ(Cell(crew, COL_ID, row), CellOf({"-", "22"}));
  EXPECT_EQ(Cell(crew, COL_COACH, row), CellOf({"-", "Тренеров Т."}));

  // Each entry left out has its own error, in the answer's order, its
  // values as text.
  ASSERT_EQ(presenter.messages.size(), 3u);
  EXPECT_EQ(presenter.messages[1].text,
            "Страница класса <b>Финн</b> не найдена\nДля яхты UKR &lt;9&gt; не найден класс - <b>Финн</b>");
  EXPECT_EQ(presenter.messages[2].text, "Для яхты BLR 5 не задан класс, в котором она участвует");
  for (size_t m = 1; m < 3; ++m) EXPECT_EQ(presenter.messages[m].picture, "ERROR");

  EXPECT_TRUE(form.IsChanged->Checked());
  EXPECT_TRUE(ReportSettingsFromFile);
  form.FinishFileWrites();
  EXPECT_TRUE(FileExists(ProgramFolder() + UNNAMED_RECOVERY_COPY));
  ExpectNoPassword(shown);
}

struct LoadFailure {
  const char* name;
  // The server's answer; nullopt keeps it silent.
  std::optional<std::string> answer;
  // The first line of the report.
  const char* firstLine;
  bool untrusted = false;
  bool plainBase = false;
  bool refused = false;
};

class VfpsLoadFailureTest : public VfpsExchangeTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(VfpsLoadFailureTest, IsReportedAndLeavesTheRegattaAsItWas) {
  const LoadFailure& c = GetParam();
  LocalHttpServer server([&](const std::string&) { return c.answer; }, c.untrusted ? &Stranger() : &Site());
  UseServer(server);
  if (c.plainBase) settings.VfpsServiceBase->SetText("http://127.0.0.1:" + std::to_string(server.Port()));
  if (c.refused) settings.VfpsServiceBase->SetText("https://127.0.0.1:1");
  Transport().MaxBytes = 4000;
  Transport().TotalTimeoutMs = 1500;
  OpenCruisingRegatta();
  form.IsChanged->SetChecked(false);
  const std::string before = Snapshot();

  const Shown shown = Run(LoadFromVFPSClick);
  EXPECT_EQ(shown.status, clRed);
  EXPECT_NE(shown.statusText.find("завершен c ошибкой"), std::string::npos) << shown.statusText;
  ASSERT_FALSE(shown.answer.empty());
  EXPECT_EQ(shown.answer[0], c.firstLine);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(form.IsChanged->Checked());
  if (c.plainBase || c.untrusted) {
    EXPECT_TRUE(server.Requests().empty());
  }
  ExpectNoPassword(shown);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, VfpsLoadFailureTest,
    ::testing::Values(
        LoadFailure{"NotFound", LocalHttpServer::Answer("404 Not Found", "<error/>"),
                    "На сайте ВФПС не найдена регата с кодом 17"},
        LoadFailure{"Malformed", LocalHttpServer::Answer("200 OK", "<competition><id>1</competition>"),
                    "Ошибка подключения"},
        LoadFailure{"Empty", LocalHttpServer::Answer("200 OK", ""), "Ошибка подключения"},
        LoadFailure{"Oversized", LocalHttpServer::Answer("200 OK", "<c>" + std::string(5000, 'x') + "</c>"),
                    "Ошибка подключения (indy)"},
        LoadFailure{"Hung", std::nullopt, "Ошибка подключения (indy)"},
        LoadFailure{"Untrusted", LocalHttpServer::Answer("200 OK", "<c/>"), "Ошибка подключения (indy)", true},
        LoadFailure{"Refused", LocalHttpServer::Answer("200 OK", "<c/>"), "Ошибка подключения (indy)", false, false,
                    true},
        LoadFailure{"PlainHttpBase", LocalHttpServer::Answer("200 OK", "<c/>"), "Не задан адрес сайта ВФПС (https://...).",
                    false, true}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.name); });

// Whatever the code holds, the request goes to the competition's own path.
TEST_F(VfpsExchangeTest, TheCodeStaysOneSegmentOfThePath) {
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("404 Not Found", ""); }, &Site());
  UseServer(server);
  const struct {
    const char* regId;
    const char* path;
  } cases[] = {
      {"1/../../admin?x=1#f", "/api/competitions/1%2F..%2F..%2Fadmin%3Fx%3D1%23f.xml"},
      {"7\r\nX-Injected: 1", "/api/competitions/7%0D%0AX-Injected%3A%201.xml"},
  };
  for (const auto& c : cases) {
    OpenCruisingRegatta();
    form.RegId->SetText(c.regId);
    const Shown shown = Run(LoadFromVFPSClick);
    EXPECT_EQ(shown.status, clRed);
    const std::string request = server.Requests().back();
    EXPECT_EQ(request.rfind(std::string("GET ") + c.path + " HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_EQ(request.find("\r\nX-Injected"), std::string::npos) << request;
  }
}

TEST_F(VfpsExchangeTest, ARegattaWithoutClassesSendsFiveLines) {
  NewRegatta(REGATTA_KIND_SPORT);
  EXPECT_EQ(VfpsResultsXml(form), (std::vector<std::string>{"<?xml version=\"1.0\" encoding=\"windows-1251\"?>",
                                                            "<results>", "   <judge></judge>",
                                                            "   <secretary></secretary>", "</results>"}));
}

// The login and the code are asked for before anything else; a declined
// question stops the load.
TEST_F(VfpsExchangeTest, MissingLoginCodeOrConsentStopsTheCommand) {
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", "<c/>"); }, &Site());
  UseServer(server);
  OpenCruisingRegatta();
  const std::string before = Snapshot();
  settings.VFPS_Password->SetText("   ");
  LoadFromVFPSClick(form);
  SendVfpsItemClick(form);
  settings.VFPS_Password->SetText(kPassword);
  form.RegId->SetText(" ");
  LoadFromVFPSClick(form);
  EXPECT_EQ(presenter.plainMessages.size(), 3u);
  form.RegId->SetText("17");
  presenter.AnswerMessage(mrCancel);
  LoadFromVFPSClick(form);
  EXPECT_TRUE(presenter.modalForms.empty());
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(Snapshot(), before);
}

// The regatta page's button beside the federation code runs the load.
TEST_F(VfpsExchangeTest, TheRegattaPagesButtonRunsTheLoad) {
  BindExchangeCommands(form);
  const TButton* button = form.LoadFromVFPS;
  EXPECT_EQ(button->Parent, form.RegattaSheet);
  EXPECT_EQ(button->Caption, "загрузить с сайта ВФПС");
  EXPECT_EQ(button->Hint, "Все яхты участвующие в гонке, будут внесены в протокол");
  LocalHttpServer server([](const std::string&) { return LocalHttpServer::Answer("200 OK", "<c/>"); }, &Site());
  UseServer(server);
  form.RegId->SetText("17");
  presenter.AnswerMessage(mrCancel);
  form.LoadFromVFPS->Click();
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].caption.find("Загрузка регаты 17"), std::string::npos)
      << presenter.messages[0].caption;
  EXPECT_TRUE(server.Requests().empty());
}

class VfpsSendTest : public VfpsExchangeTest, public ::testing::WithParamInterface<bool> {
 protected:
  // A sport class of three races, the last a medal race; one crew of three
  // names with one id.
  void ScoredRegatta() {
    NewRegatta(REGATTA_KIND_SPORT);
    form.RegUmpair->SetText("Судьев & Ко");
    form.RegId->SetText("17");
    TAdvStringGrid* grid = AddClass("Лазер");
    for (const char* id : {"R_1", "R_2", "R_3"}) AddRaceGroup(id);
    ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
    SetEntry(grid, 0, "RUS", "101", "", CellOf({"Иванов <Иван>", "Петров", "Сидоров"}));
    SetEntry(grid, 1, "RUS", "102", "", "Без места");
    SetEntry(grid, 2, "RUS", "", "", "Без паруса");
    const int r = grid->FixedRows();
    SetCell(grid, COL_ID, r, CellOf({"11"}));
    SetCell(grid, COL_ROLE, r, CellOf({"", "матрос"}));
    grid->SetCells(COL_PLACE, r, "3/4");
    grid->SetCells(COL_POINTS, r, "12");
    grid->SetCells(COL_PLACE, r + 1, "DNF");
    grid->SetCells(COL_PLACE, r + 2, "1");
    const int first = form.FirstRaceCol;
    grid->SetCells(first, r, "(12)");
    grid->SetCells(first + form.ColsPerRace, r, "");
    grid->SetCells(first + 2 * form.ColsPerRace, r, MES_MEDALRACE);
    form.IsChanged->SetChecked(false);
    form.ReportsIsChanged->SetChecked(false);
  }
};

TEST_P(VfpsSendTest, TheResultsGoWithLoginAndContentType) {
  const bool viaProxy = GetParam();
  LocalHttpServer server(
      [](const std::string& request) -> std::optional<std::string> {
        if (request.rfind("CONNECT ", 0) == 0) return LocalHttpServer::TunnelOpened();
        return LocalHttpServer::Answer("200 OK", Cp1251ToUtf8("<?xml version=\"1.0\"?>\n<answer>принято</answer>\n"));
      },
      &Site());
  UseServer(server);
  if (viaProxy) UseProxy(server);
  ScoredRegatta();
  const std::string before = Snapshot();
  const Shown shown = Run(SendVfpsItemClick);
  ASSERT_EQ(shown.status, clGreen) << (shown.answer.empty() ? "" : shown.answer.back());
  EXPECT_EQ(shown.answer, (std::vector<std::string>{"<?xml version=\"1.0\"?>", "<answer>принято</answer>"}));

  const std::vector<std::string> expected = {
      "<?xml version=\"1.0\" encoding=\"windows-1251\"?>",
      "<results>",
      "   <judge>Судьев &amp; Ко</judge>",
      "   <secretary></secretary>",
      "   <result>",
      "      <yacht>",
      "         <country>RUS</country>",
      "         <num>101</num>",
      "         <class>Лазер</class>",
      "      </yacht>",
      "      <crew>",
      "         <member>",
      "            <user_id>11</user_id>",
      "            <name>Иванов &lt;Иван&gt;</name>",
      "            <role></role>",
      "         </member>",
      "         <member>",
      "            <user_id></user_id>",
      "            <name>Петров</name>",
      "            <role>матрос</role>",
      "         </member>",
      "         <member>",
      "            <user_id></user_id>",
      "            <name>Сидоров</name>",
      "            <role></role>",
      "         </member>",
      "      </crew>",
      "      <points>12</points>",
      "      <rank>3/4</rank>",
      "      <races>",
      "         <race>",
      "            <num>1</num>",
      "            <rank>(12)</rank>",
      "         </race>",
      "         <race>",
      "            <num>2</num>",
      "            <rank></rank>",
      "         </race>",
      "      </races>",
      "   </result>",
      "</results>",
  };
  std::string body;
  std::vector<std::string> numbered;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    body += expected[i] + "\r\n";
    numbered.push_back(std::to_string(i + 1) + ":" + expected[i]);
  }
  EXPECT_EQ(shown.sent, numbered);

  const std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), viaProxy ? 2u : 1u);
  if (viaProxy) {
    EXPECT_NE(requests[0].find("Proxy-Authorization: Basic "), std::string::npos) << requests[0];
  }
  const std::string& post = requests.back();
  EXPECT_EQ(post.rfind("POST /api/competitions/17/results HTTP/1.1\r\n", 0), 0u) << post;
  EXPECT_NE(post.find("Content-Type: text/xml; charset=windows-1251\r\n"), std::string::npos) << post;
  EXPECT_NE(post.find("Authorization: Basic anVkZ2U6czNjciZ0PHBhc3M+\r\n"), std::string::npos) << post;
  EXPECT_EQ(post.substr(post.find("\r\n\r\n") + 4), body);
  // Sending changes nothing in the regatta.
  EXPECT_EQ(Snapshot(), before);
  ExpectNoPassword(shown);
}

INSTANTIATE_TEST_SUITE_P(Routes, VfpsSendTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "ThroughAProxy" : "Direct");
                         });

// A failed post names the proxy without its password; an answer that is
// no XML is a failure too.
TEST_F(VfpsExchangeTest, AFailedPostIsReported) {
  LocalHttpServer server(
      [](const std::string& request) -> std::optional<std::string> {
        if (request.rfind("CONNECT ", 0) == 0) return LocalHttpServer::TunnelOpened();
        return LocalHttpServer::Answer("500 Internal Server Error", "oops");
      },
      &Site());
  UseServer(server);
  UseProxy(server);
  NewRegatta(REGATTA_KIND_SPORT);
  form.RegId->SetText("17");
  const Shown failed = Run(SendVfpsItemClick);
  EXPECT_EQ(failed.status, clRed);
  ASSERT_EQ(failed.answer.size(), 4u);
  EXPECT_EQ(failed.answer[0], "Ошибка подключения (indy)");
  EXPECT_NE(failed.answer[1].find("500"), std::string::npos) << failed.answer[1];
  EXPECT_EQ(failed.answer[2], "адрес : " + server.Url("/api/competitions/17/results"));
  EXPECT_EQ(failed.answer[3], "Прокси сервер : 127.0.0.1:" + std::to_string(server.Port()) + ", логин : proxyman");
  ExpectNoPassword(failed);

  LocalHttpServer noXml([](const std::string&) { return LocalHttpServer::Answer("200 OK", "OK, thanks"); },
                        &Site());
  UseServer(noXml);
  settings.UseProxy->SetChecked(false);
  const Shown notXml = Run(SendVfpsItemClick);
  EXPECT_EQ(notXml.status, clRed);
  ASSERT_FALSE(notXml.answer.empty());
  EXPECT_EQ(notXml.answer[0], "Ошибка подключения");
}

// The mail command hands the saved file over to xdg-email; without it, a
// "mailto:" link; failing both, a message.
TEST_F(VfpsExchangeTest, TheMailHandOff) {
  NewRegatta(REGATTA_KIND_SPORT);
  form.RegName->SetLines({"Кубок", "100% & #1"});
  const std::string path = scratch.Path("a&b #1 100%.rgd");
  ASSERT_TRUE(form.SaveRegatta(path));
  RegattaFileName = path;
  form.IsChanged->SetChecked(false);
  form.ReportsIsChanged->SetChecked(false);
  SendItemClick(form);
  ASSERT_EQ(presenter.started.size(), 1u);
  EXPECT_EQ(presenter.started[0].program, "xdg-email");
  const std::vector<std::string>& args = presenter.started[0].arguments;
  ASSERT_GE(args.size(), 7u);
  EXPECT_EQ(args[2], "TillerScores results");
  EXPECT_NE(args[4].find("\"Кубок\"\n\"100% & #1\"\n"), std::string::npos) << args[4];
  EXPECT_EQ(args[5], "--attach");
  EXPECT_EQ(args[6], path);
  EXPECT_EQ(args.back(), MY_EMAIL);

  presenter.startSucceeds = false;
  SendItemClick(form);
  ASSERT_EQ(presenter.opened.size(), 1u);
  const std::string& link = presenter.opened[0];
  EXPECT_EQ(link.rfind("mailto:" + MY_EMAIL + "?subject=TillerScores%20results&body=", 0), 0u) << link;
  EXPECT_NE(link.find("a%26b%20%231%20100%25.rgd"), std::string::npos) << link;
  EXPECT_EQ(link.find(' '), std::string::npos) << link;

  presenter.openSucceeds = false;
  SendItemClick(form);
  ASSERT_FALSE(presenter.messages.empty());
  EXPECT_NE(presenter.messages.back().text.find(MY_EMAIL), std::string::npos);
  EXPECT_NE(presenter.messages.back().text.find("a&amp;b #1"), std::string::npos);

  // A regatta never saved goes without attachment.
  presenter.startSucceeds = true;
  RegattaFileName.clear();
  SendItemClick(form);
  ASSERT_EQ(presenter.started.size(), 4u);
  for (const std::string& a : presenter.started.back().arguments) EXPECT_NE(a, "--attach");
}

}  // namespace
