#pragma once
// The grid unit: the merged-cell grid control and its class family, for
// applications. It brings every public header of the unit; the grid's own
// sources include only the header of the class they work on.
//
//   mgrids/CustomGrid.h    TMCustomGrid, the control: areas, shape, geometry,
//                          selection, mouse, scrolling, keys, editor, painting
//   mgrids/DrawGrid.h      TMCustomDrawGrid, TMDrawGrid: owner drawing, events
//   mgrids/ModelGrid.h     TMModelGrid: the grid over any Qt table model,
//                          the model's spans as merged areas
//   mgrids/StringGrid.h    TMStringGrid, its row and column views, texts,
//                          undo, whole-grid files, clipboard, PaintCellText
//   mgrids/GridTypes.h     coordinates, rectangles, options, event types
//   mgrids/AreaRules.h     the rules every merged area obeys
//   mgrids/MergedLookup.h  a merged area as a lookup finds and places it
//   mgrids/CellBlock.h     a block of cells as the clipboard carries it
//   mgrids/InplaceEdit.h   the in-place editor and its pick list
//   mgrids/MergedRegistry.h, MergedAreaIndex.h   the merged areas and their index
//   mgrids/SparseStorage.h the sparse lists that hold the texts
//   mgrids/GridPrinting.h  printing, print preview and PDF export
//   mgrids/FindOptions.h, SortOptions.h   how Find and SortRows work

#include "mgrids/AreaRules.h"
#include "mgrids/CellBlock.h"
#include "mgrids/CellFormat.h"
#include "mgrids/CustomGrid.h"
#include "mgrids/DrawGrid.h"
#include "mgrids/FindOptions.h"
#include "mgrids/GridPrinting.h"
#include "mgrids/GridTypes.h"
#include "mgrids/InplaceEdit.h"
#include "mgrids/MergedLookup.h"
#include "mgrids/MergedRegistry.h"
#include "mgrids/ModelGrid.h"
#include "mgrids/SortOptions.h"
#include "mgrids/SparseStorage.h"
#include "mgrids/StringGrid.h"

#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Strings.h"

#include <QIODevice>
#include <QPointer>
#include <QUndoStack>
