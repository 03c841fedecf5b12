// Opening a regatta loads its certificate table again from the file it
// names, so the yacht dialog finds certificates without the file being
// chosen anew; a missing or damaged file is said and leaves the table empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file_write.h"
#include "platform/grid_table.h"
#include "regatta_document.h"

namespace {

using CertificateTable = RegattaFileDocumentTest;

TEST_F(CertificateTable, OpeningARegattaLoadsTheFileItNames) {
  const std::string csv = Path("orc.csv");
  WriteBytes(csv, "SAILNUMB,YACHTNAME,GPH\r\nRUS 1,Ветер,612.5\r\nRUS 2,Волна,598.1\r\n");
  const std::string regatta = Path("cruise.rgd");
  struct Case {
    const char* what;
    std::string fileText;  // empty: no file at all
    bool named;
    int rows;              // rows of the table after opening
    const char* message;   // part of the plain message, or "" for none
  };
  const Case cases[] = {
      {"a certificate file", "SAILNUMB,YACHTNAME,GPH\r\nRUS 1,Ветер,612.5\r\nRUS 2,Волна,598.1\r\n", true, 3, ""},
      {"no file named", "", false, 1, ""},
      {"a named file that is gone", "", true, 1, "Не найден файл с данными ORC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillRegatta(REGATTA_KIND_OFFSHORE);
    if (!c.fileText.empty()) WriteBytes(csv, c.fileText);
    SetCertificateFile(c.named ? csv : "");
    ASSERT_TRUE(SaveRegatta(regatta));
    if (c.fileText.empty()) std::filesystem::remove(NativePath(csv));
    // What was shown before opening is not what the table holds after.
    CertificateGrid()->SetRowCount(5);
    CertificateGrid()->SetCells(0, 4, "stale");
    presenter.plainMessages.clear();
    ASSERT_TRUE(LoadRegatta(regatta));
    EXPECT_EQ(CertificateGrid()->RowCount(), c.rows);
    if (c.rows > 1) {
      EXPECT_EQ(CertificateGrid()->FixedRows(), 1);
      EXPECT_EQ(CertificateGrid()->Cells(0, 0), "SAILNUMB");
      EXPECT_EQ(CertificateGrid()->Cells(1, 2), "Волна");
    } else {
      EXPECT_EQ(CertificateGrid()->Cells(0, 0), "");
    }
    if (*c.message) {
      ASSERT_EQ(presenter.plainMessages.size(), 1u);
      EXPECT_NE(presenter.plainMessages[0].find(c.message), std::string::npos);
    } else {
      EXPECT_TRUE(presenter.plainMessages.empty());
    }
  }
}

}  // namespace
