#include "PageBreaks.h"

#include "mgrids/GridTypes.h"

#include <QString>

#include <algorithm>

namespace MGrids {

namespace {

// The runs of lines that no break may fall inside: the areas within the
// lines, those that share a line joined into one.
std::vector<TLineSpan> UnbreakableRuns(const TAxisLines& Lines) {
  std::vector<TLineSpan> Spans;
  for (TLineSpan Span : Lines.Areas) {
    Span.First = std::max(Span.First, Lines.First);
    Span.Last = std::min(Span.Last, Lines.Last);
    if (Span.Last > Span.First) Spans.push_back(Span);
  }
  std::sort(Spans.begin(), Spans.end(),
            [](const TLineSpan& A, const TLineSpan& B) { return A.First < B.First; });
  std::vector<TLineSpan> Runs;
  for (const TLineSpan& Span : Spans) {
    if (!Runs.empty() && Span.First <= Runs.back().Last) {
      Runs.back().Last = std::max(Runs.back().Last, Span.Last);
    } else {
      Runs.push_back(Span);
    }
  }
  return Runs;
}

// Lays Lines out into bands of Room, recording them in Bands when given;
// stops once more than Limit are made. Returns how many were made.
std::size_t Break(const TAxisLines& Lines, const std::vector<TLineSpan>& Runs, std::int64_t Room,
                  std::size_t Limit, std::vector<TBand>* Bands) {
  const auto Step = [&](int Line) -> std::int64_t {
    const int Extent = Lines.Extent(Line);
    return Extent > 0 ? std::int64_t{Extent} + Lines.LineWidth : 0;
  };
  std::size_t Count = 0;
  std::size_t NextRun = 0;
  int Line = Lines.First;
  while (Line <= Lines.Last) {
    const int BandFirst = Line;
    std::int64_t Used = 0;
    while (Line <= Lines.Last) {
      while (NextRun < Runs.size() && Runs[NextRun].Last < Line) ++NextRun;
      // The rest of an area goes on a page as one piece; a line outside any
      // area is a piece of its own.
      const bool InArea = NextRun < Runs.size() && Runs[NextRun].First <= Line;
      const int PieceLast = InArea ? Runs[NextRun].Last : Line;
      // Summed no further than a page holds: a long area is tried once per
      // page it is cut over.
      std::int64_t Length = 0;
      for (int I = Line; I <= PieceLast && Length <= Room; ++I) Length += Step(I);
      if (Used + Length <= Room) {
        Used += Length;
        Line = PieceLast + 1;
        continue;
      }
      // A piece that fits on a page of its own starts the next one.
      if (Length <= Room && Used > 0) break;
      // One longer than a page is cut where the room runs out, after at
      // least one shown line.
      for (; Line <= PieceLast; ++Line) {
        const std::int64_t S = Step(Line);
        if (Used > 0 && Used + S > Room) break;
        Used += S;
      }
      break;
    }
    ++Count;
    if (Bands) Bands->push_back({BandFirst, Line - 1});
    if (Count > Limit) return Count;
  }
  if (Count == 0) {
    Count = 1;
    if (Bands) Bands->push_back({Lines.First, Lines.Last});
  }
  return Count;
}

}  // namespace

std::vector<TBand> BreakIntoBands(const TAxisLines& Lines, std::int64_t Room, std::size_t MaxBands) {
  std::vector<TBand> Bands;
  if (Break(Lines, UnbreakableRuns(Lines), Room, MaxBands, &Bands) > MaxBands)
    RaiseGridError(QStringLiteral("The grid would print on more than %1 pages along one side").arg(MaxBands));
  return Bands;
}

std::int64_t RoomForBands(const TAxisLines& Lines, int Count) {
  const std::vector<TLineSpan> Runs = UnbreakableRuns(Lines);
  const std::size_t Limit = static_cast<std::size_t>(std::max(Count, 1));
  std::int64_t Low = 1;
  std::int64_t High = 1;
  for (int Line = Lines.First; Line <= Lines.Last; ++Line) {
    const int Extent = Lines.Extent(Line);
    if (Extent > 0) High += std::int64_t{Extent} + Lines.LineWidth;
  }
  // The room that the whole axis takes always fits it on one band.
  while (Low < High) {
    const std::int64_t Middle = Low + (High - Low) / 2;
    if (Break(Lines, Runs, Middle, Limit, nullptr) <= Limit) {
      High = Middle;
    } else {
      Low = Middle + 1;
    }
  }
  return High;
}

}  // namespace MGrids
