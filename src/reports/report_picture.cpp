// The picture page of the report dialog: the report table drawn as one
// JPEG picture, as it would be printed on one page, shown whole or at its
// own size, and saved to a file.
#include <cstdlib>
#include <string>

#include "core/cell_marks.h"
#include "core/file_write.h"
#include "core/presenter.h"
#include "core/private_temp.h"
#include "core/text.h"
#include "document/recovery_copy.h"
#include "platform/message_form.h"
#include "platform/window_layout.h"
#include "reports/jpeg_picture.h"
#include "reports/print_form.h"

namespace {

void SayJpegFailure(const std::string& what) {
  MessageForm().SayMessage("Невозможно создать объект " + what + WRAPDELIMITER + "Экпорт в JPEG невозможен", "e", 0);
}

}  // namespace

void TPrintForm::CreateJpeg() {
  // The size fields are set here too: their change comes back here.
  if (!showing_ || makingJpeg_) return;
  makingJpeg_ = true;
  SetBusyCursor(true);
  PrinterSetParams();
  PrintRequest request = ReportPrintRequest(PrintTarget::Preview, 1);
  // One page holding the whole table, no margins, no page numbers.
  request.fitToPage = false;
  request.centred = true;
  request.titleOnEveryPage = false;
  request.pageNumbers = false;
  request.marginLeftMm = request.marginRightMm = request.marginTopMm = request.marginBottomMm = 0;
  Presenter& presenter = CurrentPresenter();
  const std::optional<Picture> natural = presenter.MeasurePicture(request);
  std::optional<std::string> bytes;
  if (!natural) {
    SayJpegFailure("TJPEGImage");
  } else {
    const auto [width, height] = BoundedPictureSize(natural->width, natural->height, MaxJpegPixels);
    const std::optional<Picture> picture = presenter.PaintPicture(request, width, height);
    if (picture) bytes = EncodeJpeg(*picture);
    if (!bytes) {
      SayJpegFailure("TBitmap");
    } else {
      // The fields hold the picture's size, and no less can be asked.
      JpegWidth->MinValue = JpegWidth->MaxValue = 0;
      JpegHeight->MinValue = JpegHeight->MaxValue = 0;
      JpegWidth->SetValue(width);
      JpegHeight->SetValue(height);
      JpegWidth->MinValue = width;
      JpegWidth->MaxValue = 99999;
      JpegHeight->MinValue = height;
      JpegHeight->MaxValue = 99999;
      std::string note;
      if (width != natural->width || height != natural->height) {
        note = "Рисунок уменьшен до " + std::to_string(width) + " x " + std::to_string(height) +
               " точек: вся таблица заняла бы " + std::to_string(natural->width) + " x " +
               std::to_string(natural->height) + " точек";
      }
      JpegNote->Caption = note;
      JpegNote->Changed();
      JpegBytes = std::move(*bytes);
      // The picture box shows the file the bytes were written to.
      if (jpegFile_.empty()) jpegFile_ = NewPrivateTempFile(".jpg");
      JpegPicture->Clear();
      if (!jpegFile_.empty() && WriteFileAtomically(jpegFile_, JpegBytes)) JpegPicture->LoadFromFile(jpegFile_);
      IsChangedJpeg->SetChecked(false);
    }
  }
  SetBusyCursor(false);
  makingJpeg_ = false;
}

void TPrintForm::JpegSheetEnter() {
  if (IsChangedJpeg->Checked() || JpegBytes.empty()) CreateJpeg();
}

void TPrintForm::ShrinkButtonClick() {
  JpegPicture->Stretch = ShrinkButton->Checked();
  JpegPicture->Changed();
}

void TPrintForm::SaveButtonClick() {
  if (JpegBytes.empty()) return;
  FileChoice choice;
  choice.title = "Сохранить рисунок...";
  choice.filter = "JPEG file|*.jpg;*.jpeg";
  choice.defaultExt = "jpg";
  const std::string page = Regatta.ClassPage() ? SafeFileName(Regatta.ClassPage()->Caption) : std::string();
  choice.fileName = page.empty() ? std::string("report") : page;
  // The user's own folder: the program's folder is no place to write in.
  const char* home = std::getenv("HOME");
  choice.initialDir = home && *home ? std::string(home) : ProgramFolder();
  std::optional<std::string> path = CurrentPresenter().ChooseSaveFile(choice);
  if (!path) return;
  const size_t slash = path->find_last_of('/');
  if (path->find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) *path += ".jpg";
  if (!WriteFileAtomically(*path, JpegBytes))
    MessageForm().SayMessage("Не создать файл" + WRAPDELIMITER + EscapeHtml(*path), "e", 0);
}
