// The string grid's cell formats in the component stream, after the draw
// grid's properties: one list holding the encoding of saving/SavedFormats.h.

#include "saving/SavedFormats.h"

#include "mgrids/StringGrid.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

namespace MGrids {

namespace {

class TStreamFormatWriter : public TFormatWriter {
 public:
  explicit TStreamFormatWriter(Platform::TWriter& Out) : FOut(Out) {}
  void Int(std::int32_t Value) override { FOut.WriteInteger(Value); }
  void Text(const QString& Value) override { FOut.WriteString(Value); }

 private:
  Platform::TWriter& FOut;
};

class TStreamFormatReader : public TFormatReader {
 public:
  explicit TStreamFormatReader(Platform::TReader& In) : FIn(In) {}
  std::int32_t Int() override { return FIn.ReadInteger(); }
  QString Text() override { return FIn.ReadString(); }
  [[noreturn]] void Damaged(const QString& Why) override {
    throw Platform::EReadError(QStringLiteral("Invalid cell formats: %1").arg(Why));
  }

 private:
  Platform::TReader& FIn;
};

}  // namespace

void TMStringGrid::DefineProperties(Platform::TFiler& Filer) {
  TMDrawGrid::DefineProperties(Filer);
  const auto* Ancestor = dynamic_cast<TMStringGrid*>(Filer.Ancestor());
  const TSavedFormats Formats = TSavedFormats::Take(*this, TSavedFormats::Everywhere);
  const bool HasData =
      Ancestor ? TSavedFormats::Take(*Ancestor, TSavedFormats::Everywhere) != Formats : !Formats.Empty();
  Filer.DefineProperty(
      QStringLiteral("CellFormats"),
      [this](Platform::TReader& R) {
        TStreamFormatReader In(R);
        R.ReadListBegin();
        const TSavedFormats Read = TSavedFormats::Read(In);
        R.ReadListEnd();
        // With the old formats gone, the table has room for every new one.
        ClearAllFormats();
        Read.Restore(*this);
      },
      [Formats](Platform::TWriter& W) {
        TStreamFormatWriter Out(W);
        W.WriteListBegin();
        Formats.Write(Out);
        W.WriteListEnd();
      },
      HasData);
}

}  // namespace MGrids
