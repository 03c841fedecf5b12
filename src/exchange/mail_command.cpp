// The regatta file by e-mail: the user's own mail program gets a new
// message to the program's support with the file attached. Nothing goes
// through a shell and no file is written for it.
#include "core/constants.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/regatta_file_state.h"
#include "exchange/exchange_regatta.h"
#include "exchange/percent_encoding.h"
#include "exchange/vfps_commands.h"

namespace {

const std::string kSubject = "TillerScores results";


// The greeting, then each line of the regatta's name in double quotes.
std::string MailBody(const TExchangeRegatta& regatta) {
  std::string body = "Здравствуйте, коллеги,\n\nНаправляю Вам результаты регаты \n\n";
  for (const std::string& line : regatta.NameLines()) body += "\"" + line + "\"\n";
  return body;
}

}  // namespace

std::vector<std::string> MailArguments(const std::string& address, const std::string& subject,
                                       const std::string& body, const std::string& attachment) {
  std::vector<std::string> arguments = {"--utf8", "--subject", subject, "--body", body};
  if (!attachment.empty()) {
    arguments.push_back("--attach");
    arguments.push_back(attachment);
  }
  arguments.push_back(address);
  return arguments;
}

std::string MailtoLink(const std::string& address, const std::string& subject, const std::string& body) {
  std::string link = "mailto:" + address + "?subject=";
  link += PercentEncoded(subject);
  link += "&body=";
  link += PercentEncoded(body);
  return link;
}

void SendItemClick(TMainForm& form) {
  const TExchangeRegatta regatta(form);
  if (!regatta.SaveOrDiscard()) return;
  const std::string file = RegattaFileName;
  Presenter& presenter = CurrentPresenter();
  if (presenter.StartProgram("xdg-email", MailArguments(MY_EMAIL, kSubject, MailBody(regatta), file))) return;
  std::string instructions = "Ваш почтовый клиент мне не известен\r\n";
  if (!file.empty()) instructions += "Присоедините к письму файл\r\n" + file;
  if (presenter.OpenExternal(MailtoLink(MY_EMAIL, kSubject, instructions))) return;
  std::string message = "Не удалось передать письмо почтовой программе.<br><br>Отправьте его сами по адресу <b>" +
                        EscapeHtml(MY_EMAIL) + "</b>";
  if (!file.empty()) message += ",<br>присоединив к нему файл регаты<br>" + EscapeHtml(file);
  presenter.ShowMessage({"Отправка файла регаты", message, "ERROR", 0, false, 0});
}
