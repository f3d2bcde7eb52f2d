#pragma once
// Root classes of the component library: the object root, persistent objects
// that take part in the component stream, and the filer interface through
// which a persistent object defines its own stream properties.

#include <QString>

#include <functional>

namespace Platform {

class TReader;
class TWriter;
class TFiler;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// A notification without arguments; an empty function is unassigned.
using TNotifyEvent = std::function<void(TObject* Sender)>;

class TPersistent : public TObject {
 public:
  // Defines the properties that the object writes and reads itself, beyond
  // its published ones. The filer is a writer or a reader; see TFiler.
  virtual void DefineProperties(TFiler& Filer) { (void)Filer; }
  // Called by a reader before it reads the object's properties: what it
  // returns puts the object back as it was if the stream is refused. An
  // object that returns nothing keeps what was read before the refusal, as
  // each property is applied as it is read.
  virtual std::function<void()> RestorerForRead() { return {}; }
};

class TFiler {
 public:
  using TReaderProc = std::function<void(TReader&)>;
  using TWriterProc = std::function<void(TWriter&)>;

  virtual ~TFiler() = default;

  // A writer calls WriteData when HasData is true; a reader remembers the
  // property so that ReadData runs when the stream names it.
  virtual void DefineProperty(const QString& Name, TReaderProc ReadData, TWriterProc WriteData,
                              bool HasData) = 0;

  // The object of the inherited form that the written one is compared with;
  // null when there is none (the usual case).
  TPersistent* Ancestor() const { return FAncestor; }
  void SetAncestor(TPersistent* Value) { FAncestor = Value; }

 private:
  TPersistent* FAncestor = nullptr;
};

}  // namespace Platform
