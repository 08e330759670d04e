// The page's half of the browser build, run before the game starts: the game's
// directory and its data (the start part before the game runs, the rest
// brought in behind it, music fetched when first played), keys taken by the
// canvas only, the game's waits, its sound through the browser's own audio,
// lasting storage for saves and the settings (the browser's IndexedDB), and
// import and export of save files.
//
// The page (index.html) gives Module.veltraneSite (what lies where), and the
// promises Module.veltraneStartData and Module.veltraneLaterData of the two
// parts of the data: the first fetched as soon as the page opens, the second
// once Module.veltraneFetchLater is called (at the game's first frame end,
// or when the game opens a file of it).

// The game reads its data from, and writes its saves and settings into, this
// directory (its current directory, as on the desktop).
var veltraneGameDir = '/game';
// Lasting copies of every file the game keeps, under their full paths.
var veltraneKeptDir = '/kept';
var veltraneFlushing = Promise.resolve();

// Puts the files of one part of the data (its bytes, and [path, offset,
// size] of each file in them) where the game reads them.
function veltraneUnpack(bytes, files) {
  var all = new Uint8Array(bytes);
  files.forEach(function(f) {
    FS.mkdirTree(veltraneDirName(f[0]));
    FS.writeFile(f[0], all.subarray(f[1], f[1] + f[2]), { canOwn: true });
  });
}

// The data the title does not need: which files it holds, and when it is in.
var veltraneLater = { waiting: {}, arrived: false, done: null, waitedFor: [] };
veltraneLater.done = new Promise(function(resolve) { veltraneLater.resolve = resolve; });
(Module.veltraneSite ? Module.veltraneSite.later.files : []).forEach(function(f) {
  veltraneLater.waiting[f[0]] = true;
});
if (!Module.veltraneSite) veltraneLater.arrived = true;

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  // Keys reach the game only while the canvas has the focus, so the page's
  // own buttons and file choosers keep working.
  ENV['SDL_EMSCRIPTEN_KEYBOARD_ELEMENT'] = '#canvas';
  FS.mkdirTree(veltraneGameDir);
  FS.chdir(veltraneGameDir);
  FS.mkdir(veltraneKeptDir);
  FS.mount(IDBFS, {}, veltraneKeptDir);
  addRunDependency('veltrane-kept-files');
  FS.syncfs(true, function(error) {
    if (error) {
      console.warn('veltrane: the saved files cannot be read back: ' + error);
    } else {
      veltraneRestore(veltraneKeptDir);
    }
    removeRunDependency('veltrane-kept-files');
  });
  if (Module.veltraneSite) {
    addRunDependency('veltrane-start-data');
    Module.veltraneStartData.then(function(bytes) {
      veltraneUnpack(bytes, Module.veltraneSite.start.files);
      if (Module.veltraneBeforeStart) Module.veltraneBeforeStart(FS);
      removeRunDependency('veltrane-start-data');
    }, function(error) {
      abort('the game data did not arrive: ' + error);
    });
    Module.veltraneLaterData.then(function(bytes) {
      veltraneUnpack(bytes, Module.veltraneSite.later.files);
      veltraneLater.arrived = true;
      veltraneLater.resolve();
    }, function(error) {
      console.error('veltrane: the rest of the game data did not arrive: ' + error);
    });
  } else if (Module.veltraneBeforeStart) {
    Module.veltraneBeforeStart(FS);
  }
});

function veltraneDirName(path) {
  return path.substring(0, path.lastIndexOf('/')) || '/';
}

function veltraneAbsolute(path) {
  return PATH.normalize(path.charAt(0) == '/' ? path : FS.cwd() + '/' + path);
}

// Whether the game's file is in the part of the data still on its way.
Module['veltraneDataArriving'] = function(path) {
  return !veltraneLater.arrived && veltraneLater.waiting[veltraneAbsolute(path)] === true;
};

// Kept until the rest of the data is in (the files waited for are noted:
// the title should need none of them).
Module['veltraneAwaitData'] = function(path) {
  veltraneLater.waitedFor.push(veltraneAbsolute(path));
  if (Module.veltraneFetchLater) Module.veltraneFetchLater();
  return veltraneLater.done;
};

// The game's frame ended: the page's work that waits for the title (the
// rest of the data, the audio context) may start.
Module['veltraneFrameEnded'] = function() {
  if (Module.veltraneFetchLater) Module.veltraneFetchLater();
  Module.veltraneSound.frameEnded();
};
Module['veltraneWaitedFor'] = veltraneLater.waitedFor;

// The game's waits: the page runs on until the time is up.
Module['veltraneSleep'] = function(ms) {
  return new Promise(function(resolve) { setTimeout(resolve, ms); });
};

Module['veltraneGameEnded'] = function() {
  Module.veltraneSound.halt();
  if (Module.onGameEnded) Module.onGameEnded();
};

// Copies a file with its modification time (the save list shows it).
function veltraneCopy(from, to) {
  var when = FS.stat(from).mtime.getTime();
  FS.mkdirTree(veltraneDirName(to));
  FS.writeFile(to, FS.readFile(from));
  FS.utime(to, when, when);
}

// Puts every kept file back where the game wrote it.
function veltraneRestore(dir) {
  FS.readdir(dir).forEach(function(name) {
    if (name == '.' || name == '..') return;
    var path = dir + '/' + name;
    if (FS.isDir(FS.stat(path).mode)) {
      veltraneRestore(path);
    } else {
      veltraneCopy(path, path.substring(veltraneKeptDir.length));
    }
  });
}

// Writes the kept copies to IndexedDB; one flush at a time, in order.
function veltraneFlush() {
  veltraneFlushing = veltraneFlushing.then(function() {
    return new Promise(function(resolve) {
      FS.syncfs(false, function(error) {
        if (error) console.warn('veltrane: the browser did not store the files: ' + error);
        resolve();
      });
    });
  });
  return veltraneFlushing;
}

// Called by the game after it wrote a save or the settings; the promise is
// kept once the browser has stored the file.
Module['veltraneKeepFile'] = function(path) {
  var full = veltraneAbsolute(path);
  try {
    veltraneCopy(full, veltraneKeptDir + full);
  } catch (e) {
    console.warn('veltrane: cannot keep ' + full + ': ' + e);
    return Promise.resolve();
  }
  return veltraneFlush();
};

function veltraneSaveFile(slot) {
  return veltraneGameDir + '/SaveData' + (slot < 10 ? '0' : '') + slot + '.csv';
}

// Save slots 0 to 9 (shown to the player as File 1 to File 10): the bytes of
// a slot's file, or null when the slot is empty.
Module['veltraneExportSave'] = function(slot) {
  try {
    return FS.readFile(veltraneSaveFile(slot));
  } catch (e) {
    return null;
  }
};

// Puts a save file (its bytes unchanged) into a slot, dated when (ms since
// 1970) if given, and stores it; the game sees it the next time a save or
// load screen lists the slots.
Module['veltraneImportSave'] = function(slot, bytes, when) {
  var path = veltraneSaveFile(slot);
  FS.writeFile(path, bytes);
  if (when) FS.utime(path, when, when);
  return Module['veltraneKeepFile'](path);
};
