#pragma once
// A page of HTML (TWebBrowser) on screen. The page shown is the model's:
// only a local page is loaded, never an address on the network, and of
// what a page names only plain local files are read. Links are the user's:
// a local page goes into the model's history, anything else (a web
// address, mail, a document) to the user's own program.
#include <QTextBrowser>
#include <functional>

#include "platform/signal.h"

class TWebBrowser;

class WebView : public QTextBrowser {
  Q_OBJECT
 public:
  explicit WebView(TWebBrowser& browser, QWidget* parent = nullptr);
  ~WebView() override;
  // Shows the model's page when it is another than the one shown.
  void Pull();
  // What a click on a link does, run through the command path of whoever
  // set OnLinkClicked (at once when none is set).
  void FollowLink(const QUrl& link);
  std::function<void(const QUrl& link)> OnLinkClicked;
  // Shows the page's print preview, from which the user prints it.
  void PrintPreview();
  // Where the preview goes instead of a dialog (tests); none: the dialog.
  static std::function<void(QTextDocument& page)>& PreviewHook();

  QVariant loadResource(int type, const QUrl& name) override;

 private:
  TWebBrowser* browser_;
  Connection gone_;
};
