#pragma once
// The form resource: the grid's settings that differ from its defaults, kept
// as a component stream and read through the stream reader at start.

#include <MGrids.h>

#include <QByteArray>

// The resource's bytes as built into the program.
QByteArray FormResourceBytes();
// Applies the resource to the grid; raises Platform::EReadError when it is
// damaged.
void LoadFormResource(MGrids::TMStringGrid& Grid);
