#pragma once
// A screen reader's side of the accessibility bus, through the AT-SPI client
// library: finding an application's table, asking it as a reader asks, and
// the events a reader hears.

#include <atspi/atspi.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace MGridsBusTest {

// An object on the bus, released when the last holder lets it go.
class TAccessible {
 public:
  TAccessible() = default;
  // Takes over a reference the library handed out; null for none.
  explicit TAccessible(AtspiAccessible* Owned) : FObject(Owned, g_object_unref) {}

  AtspiAccessible* get() const { return FObject.get(); }
  explicit operator bool() const { return FObject != nullptr; }
  // The object's path on the bus: the same object has the same path.
  std::string Path() const;
  std::string Name() const;
  std::string Description() const;
  std::string RoleName() const;
  int IndexInParent() const;

 private:
  std::shared_ptr<AtspiAccessible> FObject;
};

// What a reader learns of a table cell from its table: where the cell's own
// child number puts it, and how far it spans.
struct TCellPlace {
  int Row = -1;
  int Col = -1;
  int RowSpan = 0;
  int ColSpan = 0;
  bool operator==(const TCellPlace&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const TCellPlace& Place);

// The answer to GetRowColumnExtentsAtIndex; throws when the table refuses.
TCellPlace ExtentsAtIndex(AtspiAccessible* Table, int Index);
// Where a cell says it is: its number in its parent, asked back of the table.
TCellPlace PlaceOf(const TAccessible& Cell, AtspiAccessible* Table);

// One event a reader heard.
struct THeardEvent {
  std::string Type;
  TAccessible Source;
  int Detail1 = 0;
};

// The reader: listens from before the application starts, so that Qt's
// bridge knows from its start which events to send.
class TReader {
 public:
  TReader();
  ~TReader();

  // The application with process id Pid, once it has joined the desktop;
  // throws when it never does.
  TAccessible Application(unsigned Pid) const;
  // The first object of role Role under Root, depth first; null for none.
  static TAccessible Find(const TAccessible& Root, AtspiRole Role);

  // Every event that reached the reader since the last call, once a round
  // trip to Peer has made sure those it sent before are in.
  std::vector<THeardEvent> Heard(AtspiAccessible* Peer);

 private:
  static void Hear(AtspiEvent* Event, void* Reader);

  AtspiEventListener* FListener = nullptr;
  std::vector<THeardEvent> FHeard;
};

}  // namespace MGridsBusTest
