// Makes the town's building scene (behind the field's doors) known to the scene factory.
#pragma once

void RegisterTownScenes();
