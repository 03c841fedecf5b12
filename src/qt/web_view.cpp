#include "qt/web_view.h"

#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "core/presenter.h"
#include "platform/web_browser.h"
#include "qt/qtext.h"

namespace {

// The page a model names, as a local file; an empty URL for anything that
// is not one, which the view never fetches.
QUrl LocalPage(const std::string& location) {
  if (location.empty()) return {};
  const QString text = ToQ(location);
  const QUrl url(text);
  if (url.isLocalFile()) return url;
  if (!url.scheme().isEmpty() && url.scheme().size() > 1) return {};  // http:, mailto:... (not a drive letter)
  return QUrl::fromLocalFile(text);
}

bool IsPage(const QUrl& target) {
  const QString suffix = target.path().section(QLatin1Char('.'), -1).toLower();
  return target.isLocalFile() && (suffix == QLatin1String("htm") || suffix == QLatin1String("html"));
}

}  // namespace

WebView::WebView(TWebBrowser& browser, QWidget* parent) : QTextBrowser(parent), browser_(&browser) {
  setReadOnly(true);
  // Every link comes here, never straight to the widget's own navigation.
  setOpenLinks(false);
  gone_ = browser.Destroyed.Connect([this] {
    browser_ = nullptr;
    clear();
  });
  browser.OnPrintPreview = [this] { PrintPreview(); };
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    if (OnLinkClicked)
      OnLinkClicked(link);
    else
      FollowLink(link);
  });
  Pull();
}

WebView::~WebView() {
  if (browser_) browser_->OnPrintPreview = nullptr;
}

void WebView::Pull() {
  if (!browser_) return;
  const QUrl page = LocalPage(browser_->LocationURL());
  // Other controls' changes pull too: the page reloads only when it is another.
  if (page == source()) return;
  if (page.isEmpty())
    clear();
  else
    setSource(page);
}

void WebView::FollowLink(const QUrl& link) {
  if (!browser_) return;
  if (link.isRelative() && link.path().isEmpty()) {
    scrollToAnchor(link.fragment());
    return;
  }
  const QUrl target = source().resolved(link);
  if (!IsPage(target)) {
    CurrentPresenter().OpenExternal(FromQ(target.isLocalFile() ? target.toLocalFile() : target.toString()));
    return;
  }
  browser_->Navigate(FromQ(target.toLocalFile()));
  if (target.hasFragment()) scrollToAnchor(target.fragment());
}

QVariant WebView::loadResource(int type, const QUrl& name) {
  const QUrl target = source().resolved(name);
  // A page and its pictures are plain files here; a device or a pipe named
  // by a page would never finish reading, and the network is not asked.
  if (!target.isLocalFile() || !QFileInfo(target.toLocalFile()).isFile()) return {};
  return QTextBrowser::loadResource(type, target);
}

std::function<void(QTextDocument& page)>& WebView::PreviewHook() {
  static std::function<void(QTextDocument&)> hook;
  return hook;
}

void WebView::PrintPreview() {
  if (PreviewHook()) {
    PreviewHook()(*document());
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, window());
  preview.setWindowTitle(documentTitle().isEmpty() ? window()->windowTitle() : documentTitle());
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { document()->print(target); });
  preview.exec();
}
