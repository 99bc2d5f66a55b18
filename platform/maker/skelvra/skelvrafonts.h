#pragma once

#include <QFont>

// Fonts added with Skelvra_AddFont, by id (1 and up); any thread.
int skelvraAddFont(const QString& face, int height, int weight, bool italic);
// the font of an id for a window of the given height (0 or an unknown id: the default face, scaled to the window)
QFont skelvraFont(int id, int windowHeight);
