// The yacht and sailor dictionaries read from any bytes: no crash, and a
// dictionary read and saved reads back to the same file. A save drops blank
// rows and leaves the running numbers as they were: the round trip starts
// from the rows renumbered, as the dictionary window shows them.
#include "dictionaries/sailor_dictionary.h"
#include "dictionaries/yacht_dictionary.h"
#include "fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  {
    TYachtDictionary dic;
    dic.CreateYachtsDic(scratch.Write("offshore.list", data, size));
    if (dic.FileState == DictionaryFileState::Read && dic.SaveButtonClick()) {
      dic.RenumberRows();
      Require(dic.SaveButtonClick());
      const std::string saved = Bytes(scratch.Path("offshore.list"));
      TYachtDictionary back;
      back.CreateYachtsDic(scratch.Path("offshore.list"));
      Require(back.FileState == DictionaryFileState::Read && back.SaveButtonClick());
      Require(Bytes(scratch.Path("offshore.list")) == saved);
    }
  }
  {
    TSailorDictionary dic;
    dic.CreateSailorsDic(scratch.Write("sailors.list", data, size));
    if (dic.FileState == DictionaryFileState::Read && dic.SaveButtonClick()) {
      dic.RenumberRows();
      Require(dic.SaveButtonClick());
      const std::string saved = Bytes(scratch.Path("sailors.list"));
      TSailorDictionary back;
      back.CreateSailorsDic(scratch.Path("sailors.list"));
      Require(back.FileState == DictionaryFileState::Read && back.SaveButtonClick());
      Require(Bytes(scratch.Path("sailors.list")) == saved);
    }
  }
  return 0;
}
