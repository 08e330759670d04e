// Hands the town's building scene to the field (its doors).
#pragma once

void RegisterTownScenes();
