#pragma once
// A value for every non-negative index, kept as runs of equal values: a
// million cells of one format in a line cost one run. Nothing here knows
// about grids or formats.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

namespace MGrids {

// Run i holds Values[i] from Starts[i] up to the next start; indexes before
// the first start hold V{}. Neighbouring runs never hold equal values and the
// first never holds V{}, so two maps of the same values are equal, and an
// empty map means V{} everywhere.
template <typename V>
class TRunMap {
 public:
  bool Empty() const { return FStarts.empty(); }

  const V& At(int Index) const {
    static const V None{};
    const auto Next = std::upper_bound(FStarts.begin(), FStarts.end(), Index);
    return Next == FStarts.begin() ? None : FValues[static_cast<std::size_t>(Next - FStarts.begin()) - 1];
  }

  // Calls Visit(First, Last, Value) for each run that meets First..Last,
  // clipped to it, runs of V{} included, in ascending order.
  template <typename F>
  void ForRuns(int First, int Last, F&& Visit) const {
    std::size_t Next =
        static_cast<std::size_t>(std::upper_bound(FStarts.begin(), FStarts.end(), First) - FStarts.begin());
    int From = First;
    for (;;) {
      const V Value = Next > 0 ? FValues[Next - 1] : V{};
      const bool EndsInside = Next < FStarts.size() && FStarts[Next] <= Last;
      const int To = EndsInside ? FStarts[Next] - 1 : Last;
      Visit(From, To, Value);
      if (!EndsInside) return;
      From = FStarts[Next++];
    }
  }

  // Calls Visit(First, Last, Value) for every run not holding V{}; the last
  // one ends at INT_MAX.
  template <typename F>
  void ForStoredRuns(F&& Visit) const {
    for (std::size_t Run = 0; Run < FStarts.size(); ++Run) {
      if (FValues[Run] == V{}) continue;
      Visit(FStarts[Run], Run + 1 < FStarts.size() ? FStarts[Run + 1] - 1 : INT_MAX, FValues[Run]);
    }
  }

  // Replaces every value in First..Last by Change(value), called once per
  // run. Every Change is made before anything is stored, so a Change that
  // throws leaves the map as it was.
  template <typename F>
  void Transform(int First, int Last, F&& Change) {
    std::vector<std::pair<int, V>> Pieces;
    ForRuns(First, Last, [&](int From, int, const V& Value) { Pieces.emplace_back(From, Change(Value)); });
    if (Last < INT_MAX) Pieces.emplace_back(Last + 1, At(Last + 1));
    const auto Lo = LowerIndex(First);
    const auto Hi = Last < INT_MAX ? UpperIndex(Last + 1) : FStarts.size();
    Splice(Lo, Hi, Pieces);
  }

  // Index First + i takes Values[i], in one splice however many they are.
  void Assign(int First, const std::vector<V>& Values) {
    if (Values.empty()) return;
    const int Last = First + static_cast<int>(Values.size()) - 1;
    std::vector<std::pair<int, V>> Pieces;
    Pieces.reserve(Values.size() + 1);
    for (std::size_t I = 0; I < Values.size(); ++I)
      Pieces.emplace_back(First + static_cast<int>(I), Values[I]);
    if (Last < INT_MAX) Pieces.emplace_back(Last + 1, At(Last + 1));
    Splice(LowerIndex(First), Last < INT_MAX ? UpperIndex(Last + 1) : FStarts.size(), Pieces);
  }
  // The value at From goes to To, and the values between close up behind it,
  // as an item moves in a list.
  void MoveIndex(int From, int To) {
    if (From == To) return;
    const V Moved = At(From);
    RemoveIndex(From);
    InsertIndex(To, Moved);
  }

  // Memory held, for the measurements of what formats cost.
  std::size_t Bytes() const { return FStarts.capacity() * sizeof(int) + FValues.capacity() * sizeof(V); }
  void ShrinkToFit() {
    FStarts.shrink_to_fit();
    FValues.shrink_to_fit();
  }

  friend bool operator==(const TRunMap&, const TRunMap&) = default;

 private:
  std::size_t LowerIndex(int Index) const {
    return static_cast<std::size_t>(std::lower_bound(FStarts.begin(), FStarts.end(), Index) -
                                    FStarts.begin());
  }
  std::size_t UpperIndex(int Index) const {
    return static_cast<std::size_t>(std::upper_bound(FStarts.begin(), FStarts.end(), Index) -
                                    FStarts.begin());
  }

  // The indexes after Index move down by one; Index takes the value after it.
  void RemoveIndex(int Index) {
    const V After = Index < INT_MAX ? At(Index + 1) : V{};
    const auto Lo = LowerIndex(Index);
    const auto Hi = Index < INT_MAX ? UpperIndex(Index + 1) : FStarts.size();
    for (auto Run = Hi; Run < FStarts.size(); ++Run) --FStarts[Run];
    const std::pair<int, V> Piece{Index, After};
    Splice(Lo, Hi, {Piece});
  }

  // The indexes from Index on move up by one, and Index holds Value. What
  // moves past the last index is gone.
  void InsertIndex(int Index, const V& Value) {
    const V Old = At(Index);
    if (!FStarts.empty() && FStarts.back() == INT_MAX) {
      FStarts.pop_back();
      FValues.pop_back();
    }
    const auto Lo = LowerIndex(Index);
    const auto Hi = UpperIndex(Index);
    for (auto Run = Lo; Run < FStarts.size(); ++Run) ++FStarts[Run];
    std::vector<std::pair<int, V>> Pieces{{Index, Value}};
    if (Index < INT_MAX) Pieces.emplace_back(Index + 1, Old);
    Splice(Lo, Hi, Pieces);
  }

  // Runs Lo..Hi-1 give way to Pieces (ascending starts inside the span they
  // covered); a piece repeating the value before it is left out, and so is
  // the run after Hi when it would.
  void Splice(std::size_t Lo, std::size_t Hi, const std::vector<std::pair<int, V>>& Pieces) {
    std::vector<int> Starts;
    std::vector<V> Values;
    V Previous = Lo > 0 ? FValues[Lo - 1] : V{};
    for (const auto& [Start, Value] : Pieces) {
      if (Value == Previous) continue;
      Starts.push_back(Start);
      Values.push_back(Value);
      Previous = Value;
    }
    if (Hi < FStarts.size() && FValues[Hi] == Previous) ++Hi;
    const auto At = [](auto& Vector, std::size_t Index) {
      return Vector.begin() + static_cast<std::ptrdiff_t>(Index);
    };
    FStarts.erase(At(FStarts, Lo), At(FStarts, Hi));
    FValues.erase(At(FValues, Lo), At(FValues, Hi));
    FStarts.insert(At(FStarts, Lo), Starts.begin(), Starts.end());
    FValues.insert(At(FValues, Lo), Values.begin(), Values.end());
  }

  std::vector<int> FStarts;
  std::vector<V> FValues;
};

}  // namespace MGrids
