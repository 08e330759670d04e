// The frame around the play area and the status bar under it, shared by
// every screen but the title, drawn onto a target picture (the back buffer,
// or a_img for a scene's still first picture).
#pragma once

#include "platform/bitmap.h"

// The bar's art from the frame picture with the hero's hit points, level,
// experience and gold; (x, y) is the bar's top left (0, 384 on every screen).
void DrawStatusBar(Bitmap& target, int x, int y);
// A gauge one pixel per hit point: red up to max, yellow up to value. In the
// enhanced presentation the scaled gauge below instead.
void DrawHpGauge(Bitmap& target, int x, int y, int max, int value);
void DrawEnemyHpGauge(Bitmap& target, int x, int y, int max, int value);
// The four strips of the frame around the play area.
void DrawFrameBorder(Bitmap& target);
// The status bar, the hero's and the engaged enemy's gauges and the frame
// border, in that order: the still surround of every screen but the title.
void DrawScreenFrame(Bitmap& target);

// The enhanced presentation's gauge: the whole track is the maximum, whatever
// it is, so the bar never runs past its box; shaded, with the numbers on it.
// Nothing is drawn for a maximum of 0 or less.
constexpr int kGaugeTrack = 510;  // pixels inside the gauge box's outline (x + 1 to x + 510)
constexpr int kGaugeHeight = 14;
void DrawScaledGauge(Bitmap& target, int x, int y, int max, int value);
// Pixels of the track the value fills: 0 to kGaugeTrack.
int ScaledGaugeWidth(int max, int value);
// The status bar's place with no hero to show (the load screen opened from
// the title, in the enhanced presentation): the frame's lower strip closes
// the picture and the rest is dark.
void DrawStatusBarWithoutHero(Bitmap& target);
