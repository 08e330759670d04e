// The game's icon for desktop menus and its PNG writer.
#pragma once

#include <string>

#include "image.h"

// The icon at size x size pixels (32, 48, 64, 128, 256, ...), transparent
// outside its rounded square.
Image MakeAppIcon(int size);
bool SavePng(const Image& img, const std::string& path);

// The sizes a desktop's icon theme gets.
constexpr int kAppIconSizes[] = {32, 48, 64, 128, 256};
