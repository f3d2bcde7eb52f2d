// Component streams that the project wrote itself, read back whole and
// damaged: cut short, bytes flipped, inserted or repeated, values replaced by
// extreme integers, or nothing but noise. A reader may only raise the read
// error (or a grid error of a property it sets); a list that refuses a
// stream stays as it was; an undamaged stream reads back what was written.

#include "Harness.h"
#include "Values.h"

#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <random>

namespace Fuzz {

namespace {

enum class Damage { Cut, Flip, Insert, Noise, None, BigInteger, Repeat, Count };

const char* DamageName(Damage D) {
  static const char* const Names[] = {"cut short", "bytes flipped",    "bytes inserted", "noise",
                                      "undamaged", "integer replaced", "slice repeated"};
  return Names[static_cast<int>(D)];
}

QByteArray Damaged(QByteArray Bytes, Damage D, std::mt19937& Random) {
  auto At = [&](qsizetype Size) {
    return Size <= 0 ? 0 : std::uniform_int_distribution<qsizetype>(0, Size - 1)(Random);
  };
  auto Byte = [&] { return static_cast<char>(std::uniform_int_distribution<int>(0, 255)(Random)); };
  switch (D) {
    case Damage::Cut:
      Bytes.truncate(At(Bytes.size()));
      break;
    case Damage::Flip:
      for (int I = 0, N = 1 + static_cast<int>(At(4)); I < N && !Bytes.isEmpty(); ++I)
        Bytes[At(Bytes.size())] = Byte();
      break;
    case Damage::Insert: {
      QByteArray Extra;
      for (int I = 0, N = 1 + static_cast<int>(At(8)); I < N; ++I) Extra += Byte();
      Bytes.insert(At(Bytes.size() + 1), Extra);
      break;
    }
    case Damage::Noise: {
      Bytes.clear();
      for (int I = 0, N = static_cast<int>(At(64)); I < N; ++I) Bytes += Byte();
      break;
    }
    case Damage::BigInteger: {
      // A 32-bit integer tag (4) with an extreme value in place of a value.
      static const qint32 Values[] = {0x7FFFFFFF, qint32(0x80000000), 0x7FFFFFFE, 0x7FFFFFE, -1, 0x10000};
      const qint32 V = Values[At(std::size(Values))];
      QByteArray Int(1, char(4));
      Int.append(reinterpret_cast<const char*>(&V), 4);
      const qsizetype P = At(Bytes.size());
      Bytes.replace(P, std::min<qsizetype>(2, Bytes.size() - P), Int);
      break;
    }
    case Damage::Repeat: {
      const qsizetype From = At(Bytes.size());
      const QByteArray Slice = Bytes.mid(From, 1 + At(16));
      Bytes.insert(From, Slice);
      break;
    }
    case Damage::None:
    case Damage::Count:
      break;
  }
  return Bytes;
}

std::vector<std::pair<int, QString>> ItemsOf(const MGrids::TStringSparseList& List) {
  std::vector<std::pair<int, QString>> Items;
  List.List().ForAll([&](int Index, void* Item) {
    Items.emplace_back(Index, static_cast<MGrids::TStrItem*>(Item)->FString);
    return 0;
  });
  return Items;
}

}  // namespace

std::string Harness::ApplyStream(const Op& O, Expectation& E) {
  const auto D = static_cast<Damage>(Mod(O.A[0], static_cast<int>(Damage::Count)));
  std::mt19937 Random(static_cast<unsigned>(O.A[1]));
  const std::string How = DamageName(D);

  if (O.Kind == OpKind::ListStream) {
    MGrids::TStringSparseList Source(MGrids::SPASmall);
    const int N = Mod(O.A[2], 12);
    for (int I = 0; I < N; ++I) {
      // Mostly small indexes; now and then one near the largest a stream holds.
      const int Index = Percent(Derived(O.A[3], I)) < 95 ? Mod(Derived(O.A[4], 0, unsigned(I + 1)), 2000)
                                                         : MGrids::MaxStreamedLines - 1 - I;
      Source.Put(Index, TextValue(Derived(O.A[3], I)) + QString::number(I));
    }
    QByteArray Bytes;
    Platform::TWriter Writer(Bytes);
    Writer.WriteProperties(Source);
    const QByteArray Input = Damaged(Bytes, D, Random);

    MGrids::TStringSparseList Target(MGrids::SPASmall);
    if (D != Damage::None)
      for (int I = 0; I < 3; ++I) Target.Put(I * 5, QStringLiteral("kept"));
    const auto Before = ItemsOf(Target);
    E.Allowed = {{"EReadError", ""}};
    const std::string Description =
        "ReadList(/*" + How + " stream of a list with " + std::to_string(N) + " items*/);";
    Described = Description;
    try {
      Platform::TReader Reader(Input);
      Reader.ReadProperties(Target);
    } catch (const Platform::EReadError&) {
      if (D == Damage::None) Found = Failure{"undamaged list stream refused", How};
      if (ItemsOf(Target) != Before) Found = Failure{"refused list stream changed the list", How};
      throw;
    }
    if (D == Damage::None && ItemsOf(Target) != ItemsOf(Source))
      Found = Failure{"list stream round trip lost items", How};
    return Description;
  }

  // The grid's own properties, read into a new grid or into the episode's.
  QByteArray Bytes;
  Platform::TWriter Writer(Bytes);
  Writer.WriteProperties(*Grid);
  const QByteArray Input = Damaged(Bytes, D, Random);
  const bool IntoEpisodeGrid = Percent(O.A[2]) < 30;
  // A stream sets the counts and sizes through their setters, so a damaged
  // one may also meet their refusals; the read error is the stream's own.
  E.Allowed = {{"EReadError", ""}, {"EInvalidGridOperation", ""}};
  E.UnchangedOnError = false;
  const std::string Description = std::string("ReadGrid(") + (IntoEpisodeGrid ? "Grid" : "NewGrid") + ", /*" +
                                  How + " stream of Grid*/);";
  Described = Description;
  if (IntoEpisodeGrid) {
    // The grid holds the areas the stream gave it, also when a property
    // after them refused the stream.
    try {
      Platform::TReader Reader(Input);
      Reader.ReadProperties(*Grid);
    } catch (...) {
      Areas = Grid->MergedAreas();
      throw;
    }
    Areas = Grid->MergedAreas();
    return Description;
  }
  MGrids::TMStringGrid Target;
  try {
    Platform::TReader Reader(Input);
    Reader.ReadProperties(Target);
  } catch (const Platform::Exception&) {
    if (auto Broken = CheckGrid(Target, Target.MergedAreas(), false)) {
      Broken->Signature += " of a grid after a refused stream";
      Found = Broken;
    }
    throw;
  }
  if (D == Damage::None) {
    const GridState Written = Capture(*Grid), Read = Capture(Target);
    if (Read.ColCount != Written.ColCount || Read.RowCount != Written.RowCount ||
        Read.FixedCols != Written.FixedCols || Read.FixedRows != Written.FixedRows ||
        Read.OptionBits != Written.OptionBits || Read.Widths != Written.Widths ||
        Read.Heights != Written.Heights)
      Found = Failure{"grid stream round trip lost properties", ""};
  }
  return Description;
}

}  // namespace Fuzz
