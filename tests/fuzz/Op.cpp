#include "Op.h"

#include "MGrids.h"

#include <random>
#include <sstream>
#include <utility>

namespace Fuzz {

namespace {

constexpr const char* KindNames[] = {
#define FUZZ_NAME(Name) #Name,
    FUZZ_OP_KINDS(FUZZ_NAME)
#undef FUZZ_NAME
};

struct Weighted {
  OpKind Kind;
  int Weight;
};

// What a caller and a person do most (writing cells, navigating, clicking)
// comes often; shape changes come often enough that later steps meet many
// shapes; the rest comes now and then.
const std::vector<Weighted> ApiMix{{OpKind::SetColCount, 4},
                                   {OpKind::SetRowCount, 4},
                                   {OpKind::SetFixedCols, 3},
                                   {OpKind::SetFixedRows, 3},
                                   {OpKind::SetColWidth, 3},
                                   {OpKind::SetRowHeight, 3},
                                   {OpKind::SetDefaultColWidth, 1},
                                   {OpKind::SetDefaultRowHeight, 1},
                                   {OpKind::SetGridLineWidth, 1},
                                   {OpKind::Merge, 8},
                                   {OpKind::Split, 3},
                                   {OpKind::ClearMerged, 1},
                                   {OpKind::SetCell, 6},
                                   {OpKind::SetObject, 2},
                                   {OpKind::ViewPut, 2},
                                   {OpKind::ViewAdd, 1},
                                   {OpKind::ViewClear, 1},
                                   {OpKind::ViewInsert, 1},
                                   {OpKind::ViewDelete, 1},
                                   {OpKind::ViewAssign, 1},
                                   {OpKind::SetOptions, 3},
                                   {OpKind::SetDrawingStyle, 2},
                                   {OpKind::SetRightToLeft, 1},
                                   {OpKind::SetBorderAndBars, 1},
                                   {OpKind::SetButtonStyle, 1},
                                   {OpKind::SetCol, 3},
                                   {OpKind::SetRow, 3},
                                   {OpKind::SetSelection, 2},
                                   {OpKind::SetLeftCol, 2},
                                   {OpKind::SetTopRow, 2},
                                   {OpKind::ScrollCode, 3},
                                   {OpKind::ScrollBarAction, 2},
                                   {OpKind::MoveLine, 3},
                                   {OpKind::EditorMode, 3},
                                   {OpKind::Key, 12},
                                   {OpKind::TypeText, 3},
                                   {OpKind::MousePress, 6},
                                   {OpKind::MouseMove, 6},
                                   {OpKind::MouseRelease, 5},
                                   {OpKind::MouseDoubleClick, 1},
                                   {OpKind::MouseTick, 2},
                                   {OpKind::Wheel, 3},
                                   {OpKind::Pan, 1},
                                   {OpKind::Resize, 2},
                                   {OpKind::Paint, 4},
                                   {OpKind::Focus, 1},
                                   {OpKind::Handlers, 1},
                                   {OpKind::GridStream, 1},
                                   {OpKind::ListStream, 1}};

// Raw input only, as a person at the keyboard and the mouse gives it.
const std::vector<Weighted> StormMix{
    {OpKind::Key, 12},         {OpKind::TypeText, 3},         {OpKind::MousePress, 6}, {OpKind::MouseMove, 8},
    {OpKind::MouseRelease, 5}, {OpKind::MouseDoubleClick, 2}, {OpKind::MouseTick, 2},  {OpKind::Wheel, 3}};

const std::vector<Weighted> StreamMix{{OpKind::GridStream, 3}, {OpKind::ListStream, 2}};

// Options with editing on and the editor kept open, as the SetOptions step
// reads its arguments: the bits, then a percentage that adds nothing.
Op KeepEditorOpen() {
  const auto Options =
      MGrids::DefaultGridOptions + MGrids::TGridOptions{MGrids::goEditing, MGrids::goAlwaysShowEditor};
  return {OpKind::SetOptions, {static_cast<int>(Options.Bits()), 99, 0, 0, 0}};
}

OpKind Pick(std::mt19937& Random, const std::vector<Weighted>& Mix) {
  int Total = 0;
  for (const Weighted& W : Mix) Total += W.Weight;
  int Roll = std::uniform_int_distribution<int>(0, Total - 1)(Random);
  for (const Weighted& W : Mix) {
    if (Roll < W.Weight) return W.Kind;
    Roll -= W.Weight;
  }
  return Mix.back().Kind;
}

}  // namespace

const char* KindName(OpKind Kind) { return KindNames[static_cast<int>(Kind)]; }

std::optional<OpKind> KindFromName(const std::string& Name) {
  for (std::size_t I = 0; I < std::size(KindNames); ++I)
    if (Name == KindNames[I]) return static_cast<OpKind>(I);
  return std::nullopt;
}

std::string Serialize(const Op& O) {
  std::ostringstream Out;
  Out << KindName(O.Kind);
  for (int V : O.A) Out << ' ' << V;
  return Out.str();
}

std::optional<Op> Deserialize(const std::string& Line) {
  std::istringstream In(Line);
  std::string Name;
  if (!(In >> Name)) return std::nullopt;
  const auto Kind = KindFromName(Name);
  if (!Kind) return std::nullopt;
  Op O{*Kind, {}};
  for (int& V : O.A)
    if (!(In >> V)) return std::nullopt;
  return O;
}

std::vector<Op> GenerateEpisode(unsigned Seed, long Episode, EpisodeMix Mix, int Steps) {
  std::seed_seq Sequence{Seed, static_cast<unsigned>(Episode), static_cast<unsigned>(Episode >> 32),
                         static_cast<unsigned>(Mix)};
  std::mt19937 Random(Sequence);
  const std::vector<Weighted>& Weights = Mix == EpisodeMix::Api     ? ApiMix
                                         : Mix == EpisodeMix::Storm ? StormMix
                                                                    : StreamMix;
  std::uniform_int_distribution<int> Arg(0, 0x7FFFFFFF);
  std::vector<Op> Ops;
  Ops.reserve(Steps + 1);
  // A storm may run with handlers that throw; the first step says which.
  if (Mix == EpisodeMix::Storm) Ops.push_back({OpKind::Handlers, {Arg(Random), Arg(Random), 0, 0, 0}});
  // Every third episode starts with the editor kept open, so that calls,
  // keys and clicks meet an editor that holds a cell; chosen apart from the
  // random steps, so the other episodes stay as they were.
  if (Mix != EpisodeMix::Streams && Episode % 3 == 2) Ops.push_back(KeepEditorOpen());
  for (int I = 0; I < Steps; ++I) {
    Op O{Pick(Random, Weights), {}};
    for (int& V : O.A) V = Arg(Random);
    Ops.push_back(O);
  }
  return Ops;
}

}  // namespace Fuzz
