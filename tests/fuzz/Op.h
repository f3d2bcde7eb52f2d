#pragma once
// One step of a fuzzing episode: a kind and raw integer arguments. Arguments
// are read against the grid's state when the step runs (a cell index is
// taken modulo the counts of that moment, a mode picks an ordinary or an
// extreme value), so any sub-list of an episode still replays.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Fuzz {

// One kind per line; the formatter would fold the list differently on every run.
// clang-format off
#define FUZZ_OP_KINDS(X) \
  X(SetColCount) \
  X(SetRowCount) \
  X(SetFixedCols) \
  X(SetFixedRows) \
  X(SetColWidth) \
  X(SetRowHeight) \
  X(SetDefaultColWidth) \
  X(SetDefaultRowHeight) \
  X(SetGridLineWidth) \
  X(Merge) \
  X(Split) \
  X(ClearMerged) \
  X(SetCell) \
  X(SetObject) \
  X(ViewPut) \
  X(ViewAdd) \
  X(ViewClear) \
  X(ViewInsert) \
  X(ViewDelete) \
  X(ViewAssign) \
  X(SetOptions) \
  X(SetDrawingStyle) \
  X(SetRightToLeft) \
  X(SetBorderAndBars) \
  X(SetButtonStyle) \
  X(SetCol) \
  X(SetRow) \
  X(SetSelection) \
  X(SetLeftCol) \
  X(SetTopRow) \
  X(ScrollCode) \
  X(ScrollBarAction) \
  X(MoveLine) \
  X(EditorMode) \
  X(Key) \
  X(TypeText) \
  X(MousePress) \
  X(MouseMove) \
  X(MouseRelease) \
  X(MouseDoubleClick) \
  X(MouseTick) \
  X(Wheel) \
  X(Pan) \
  X(Resize) \
  X(Paint) \
  X(Focus) \
  X(Handlers) \
  X(GridStream) \
  X(ListStream)
// clang-format on

enum class OpKind {
#define FUZZ_ENUM(Name) Name,
  FUZZ_OP_KINDS(FUZZ_ENUM)
#undef FUZZ_ENUM
};

const char* KindName(OpKind Kind);
std::optional<OpKind> KindFromName(const std::string& Name);

struct Op {
  OpKind Kind = OpKind::Paint;
  std::array<int, 5> A{};
};

// One line per step ("Kind a0 a1 a2 a3 a4"), for replay files.
std::string Serialize(const Op& O);
std::optional<Op> Deserialize(const std::string& Line);

// What a campaign's episode is made of.
enum class EpisodeMix { Api, Storm, Streams };

// The steps of one episode; the same seed, episode and mix give the same steps.
std::vector<Op> GenerateEpisode(unsigned Seed, long Episode, EpisodeMix Mix, int Steps);

}  // namespace Fuzz
