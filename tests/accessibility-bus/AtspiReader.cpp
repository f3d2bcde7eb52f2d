// The AT-SPI client calls a reader makes, and the events it hears.

#include "AtspiReader.h"

#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace MGridsBusTest {

namespace {

// A string the library handed out, as a std::string; a failed call throws
// with what was asked.
std::string Take(gchar* Text, GError* Error, const char* What) {
  if (Error) {
    const std::string Message = std::string(What) + ": " + Error->message;
    g_error_free(Error);
    throw std::runtime_error(Message);
  }
  std::string Result = Text ? Text : "";
  g_free(Text);
  return Result;
}

void Check(GError* Error, const char* What) {
  if (!Error) return;
  const std::string Message = std::string(What) + ": " + Error->message;
  g_error_free(Error);
  throw std::runtime_error(Message);
}

// The event types a reader of a table and its editor listens to.
constexpr const char* ListenedEvents[] = {
    "focus:",
    "object:state-changed:focused",
    "object:state-changed:selected",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed",
};

// Joining the desktop takes the application a moment after it shows; the
// reader looks again this many times, a tenth of a second apart.
constexpr int JoinAttempts = 300;

// The moment between round trips while events settle.
constexpr useconds_t QuietPauseUs = 20000;

}  // namespace

std::string TAccessible::Path() const { return get() ? ATSPI_OBJECT(get())->path : ""; }

std::string TAccessible::Name() const {
  GError* Error = nullptr;
  gchar* Text = atspi_accessible_get_name(get(), &Error);
  return Take(Text, Error, "GetName");
}

std::string TAccessible::Description() const {
  GError* Error = nullptr;
  gchar* Text = atspi_accessible_get_description(get(), &Error);
  return Take(Text, Error, "GetDescription");
}

std::string TAccessible::RoleName() const {
  GError* Error = nullptr;
  gchar* Text = atspi_accessible_get_role_name(get(), &Error);
  return Take(Text, Error, "GetRoleName");
}

int TAccessible::IndexInParent() const {
  GError* Error = nullptr;
  const int Index = atspi_accessible_get_index_in_parent(get(), &Error);
  Check(Error, "GetIndexInParent");
  return Index;
}

std::ostream& operator<<(std::ostream& Out, const TCellPlace& Place) {
  return Out << "row " << Place.Row << ", column " << Place.Col << ", " << Place.RowSpan << " rows x "
             << Place.ColSpan << " columns";
}

TCellPlace ExtentsAtIndex(AtspiAccessible* Table, int Index) {
  TCellPlace Place;
  gboolean Selected = FALSE;
  GError* Error = nullptr;
  AtspiTable* T = atspi_accessible_get_table_iface(Table);
  const gboolean Found = atspi_table_get_row_column_extents_at_index(
      T, Index, &Place.Row, &Place.Col, &Place.RowSpan, &Place.ColSpan, &Selected, &Error);
  g_object_unref(T);
  Check(Error, "GetRowColumnExtentsAtIndex");
  if (!Found)
    throw std::runtime_error("GetRowColumnExtentsAtIndex found no cell at " + std::to_string(Index));
  return Place;
}

TCellPlace PlaceOf(const TAccessible& Cell, AtspiAccessible* Table) {
  return ExtentsAtIndex(Table, Cell.IndexInParent());
}

TReader::TReader() {
  if (atspi_init() < 0) throw std::runtime_error("the AT-SPI client library could not start");
  FListener = atspi_event_listener_new(&TReader::Hear, this, nullptr);
  for (const char* Type : ListenedEvents) {
    GError* Error = nullptr;
    atspi_event_listener_register(FListener, Type, &Error);
    Check(Error, Type);
  }
}

TReader::~TReader() {
  for (const char* Type : ListenedEvents) atspi_event_listener_deregister(FListener, Type, nullptr);
  g_object_unref(FListener);
}

void TReader::Hear(AtspiEvent* Event, void* Reader) {
  auto* Self = static_cast<TReader*>(Reader);
  Self->FHeard.push_back(
      {Event->type, TAccessible(Event->source ? g_object_ref(Event->source) : nullptr), Event->detail1});
  g_boxed_free(ATSPI_TYPE_EVENT, Event);
}

TAccessible TReader::Application(unsigned Pid) const {
  for (int Attempt = 0; Attempt < JoinAttempts; ++Attempt) {
    TAccessible Desktop(atspi_get_desktop(0));
    const int Count = atspi_accessible_get_child_count(Desktop.get(), nullptr);
    for (int I = 0; I < Count; ++I) {
      TAccessible App(atspi_accessible_get_child_at_index(Desktop.get(), I, nullptr));
      if (App && atspi_accessible_get_process_id(App.get(), nullptr) == Pid) return App;
    }
    usleep(100000);
  }
  throw std::runtime_error("the grid program never joined the accessibility bus's desktop");
}

TAccessible TReader::Find(const TAccessible& Root, AtspiRole Role) {
  if (atspi_accessible_get_role(Root.get(), nullptr) == Role) return Root;
  // A table manages its cells, which need not be walked.
  if (atspi_accessible_get_role(Root.get(), nullptr) == ATSPI_ROLE_TABLE) return {};
  const int Count = atspi_accessible_get_child_count(Root.get(), nullptr);
  for (int I = 0; I < Count; ++I) {
    TAccessible Child(atspi_accessible_get_child_at_index(Root.get(), I, nullptr));
    if (!Child) continue;
    if (TAccessible Found = Find(Child, Role)) return Found;
  }
  return {};
}

std::vector<THeardEvent> TReader::Heard(AtspiAccessible* Peer) {
  // A round trip to the peer lets in what it sent before answering, but the
  // library may hand some of it over a little later: the reader asks again
  // until two round trips in a row, a moment apart, bring nothing new.
  AtspiTable* Table = atspi_accessible_get_table_iface(Peer);
  for (int Quiet = 0; Quiet < 2;) {
    const size_t Before = FHeard.size();
    GError* Error = nullptr;
    atspi_table_get_n_rows(Table, &Error);
    if (Error) g_object_unref(Table);
    Check(Error, "GetNRows");
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    Quiet = FHeard.size() == Before ? Quiet + 1 : 0;
    usleep(QuietPauseUs);
  }
  g_object_unref(Table);
  return std::exchange(FHeard, {});
}

}  // namespace MGridsBusTest
