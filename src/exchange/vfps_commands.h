#pragma once
// The two commands of the federation's service and the mail hand-off of
// the regatta file.
#include <string>
#include <vector>

class TMainForm;

// Fetches the competition the regatta's federation code names and makes it
// the open regatta, after the login and the code are checked and the user
// agreed.
void LoadFromVFPSClick(TMainForm& form);
// Sends the regatta's results to the service, after the save question.
void SendVfpsItemClick(TMainForm& form);

// Hands the regatta file to the user's mail program, addressed to the
// program's support with the subject and a greeting; a regatta never saved
// goes without attachment. Without a mail program, a "mailto:" link with
// the instructions; a hand-off that cannot start says so.
void SendItemClick(TMainForm& form);

// The "mailto:" link of the fallback, its parts percent-encoded.
std::string MailtoLink(const std::string& address, const std::string& subject, const std::string& body);
// The arguments given to xdg-email.
std::vector<std::string> MailArguments(const std::string& address, const std::string& subject,
                                       const std::string& body, const std::string& attachment);
