#pragma once
// A cell or top-left index kept inside the lines a key may reach; an empty
// range gives its upper end, as the key moves have always had it.

namespace MGrids {

inline int ClampIndex(int Value, int Min, int Max) { return Value > Max ? Max : (Value < Min ? Min : Value); }

}  // namespace MGrids
