// The game's music and sound effects in the page, through the browser's own
// audio: player 1 plays music (looping a piece sample for sample), players 2
// and 3 one effect each, a new one cutting off the one before, as on the
// desktop. The game drives it from src/platform/web_sound.cpp.
//
// The audio context is made once the game's first frame has ended (or at the
// first key or click), so it never holds up the start or the title's fade. Music that is not
// in the start data is fetched the first time it is opened, once, and kept
// in the browser's cache under its versioned name; until it has arrived the
// game plays on in silence, and the piece starts when it is there.

var veltraneSoundCache = 'veltrane-sound';

// The bytes of a file fetched on demand: from the browser's cache when an
// earlier visit put it there, else from the server (then kept).
function veltraneFetchKept(url) {
  function get() {
    return fetch(url).then(function(r) {
      if (!r.ok) throw new Error(url + ': ' + r.status);
      return r;
    });
  }
  var got;
  if (typeof caches === 'undefined') {
    got = get();
  } else {
    got = caches.open(veltraneSoundCache).then(function(cache) {
      return cache.match(url).then(function(hit) {
        if (hit) return hit;
        return get().then(function(r) {
          return cache.put(url, r.clone()).then(function() { return r; }, function() { return r; });
        });
      });
    }, get);
  }
  return got.then(function(r) { return r.arrayBuffer(); });
}

// Drops cached files that the current page no longer names (an older
// version's music), so the cache does not grow from version to version.
function veltraneForgetOldSound(names) {
  if (typeof caches === 'undefined') return;
  var wanted = {};
  names.forEach(function(url) { wanted[new URL(url, location.href).href] = true; });
  caches.open(veltraneSoundCache).then(function(cache) {
    return cache.keys().then(function(requests) {
      requests.forEach(function(q) {
        if (!wanted[q.url]) cache.delete(q);
      });
    });
  }).catch(function() {});
}

Module['veltraneSound'] = (function() {
  var Context = typeof AudioContext !== 'undefined' ? AudioContext :
                typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null;
  var s = {
    context: null,
    fetched: {},   // music fetched on demand: path -> promise of its bytes
    effects: {},   // effects: path -> promise of the decoded sound
    requests: [],  // the on-demand files asked for, in order (for the tests)
  };
  var contextMade = null, makeContext = null;
  var ready = new Promise(function(resolve) { makeContext = resolve; });
  var musicGain = null, effectsGain = null, levels = [100, 100];
  // Player 1: the piece, whether the game wants it playing, and the source
  // playing it (with when it started, to resume after a pause).
  var music = { path: null, turn: 0, decoded: null, decodedPath: null, want: false, loop: true,
                source: null, startedAt: 0, offset: 0, paused: false };
  var players = { 2: { path: null, turn: 0, source: null }, 3: { path: null, turn: 0, source: null } };

  function onDemand(path) {
    var site = Module.veltraneSite;
    return site && site.fetched[veltraneAbsolute(path)];
  }

  function context() {
    if (s.context || !Context) return s.context;
    try {
      s.context = new Context();
    } catch (e) {
      console.warn('veltrane: no sound: ' + e);
      return null;
    }
    musicGain = s.context.createGain();
    effectsGain = s.context.createGain();
    musicGain.connect(s.context.destination);
    effectsGain.connect(s.context.destination);
    applyVolumes();
    makeContext(s.context);
    return s.context;
  }

  function applyVolumes() {
    if (!musicGain) return;
    musicGain.gain.value = levels[0] / 100;
    effectsGain.gain.value = levels[1] / 100;
  }

  function decode(bytes) {
    return ready.then(function(ctx) {
      return new Promise(function(resolve, reject) {
        // (The older callback form: some browsers return no promise.)
        ctx.decodeAudioData(bytes, resolve, reject);
      });
    });
  }

  function stopSource(source) {
    if (!source) return;
    source.onended = null;
    try { source.stop(); } catch (e) {}
    source.disconnect();
  }

  function startMusic(offset) {
    stopSource(music.source);
    music.source = null;
    if (!music.want || music.paused || !music.decoded || !s.context) return;
    var source = s.context.createBufferSource();
    source.buffer = music.decoded;
    source.loop = music.loop;
    source.connect(musicGain);
    source.onended = function() {
      if (music.source !== source) return;
      music.source = null;
      music.want = false;
      if (Module._veltrane_media_ended) Module._veltrane_media_ended(1);
    };
    var length = music.decoded.duration;
    if (length > 0) offset = offset % length;
    music.startedAt = s.context.currentTime - offset;
    source.start(0, offset);
    music.source = source;
  }

  function openMusic(path, bytes) {
    stopSource(music.source);
    music.source = null;
    music.want = false;
    music.path = path;
    music.offset = 0;
    var turn = ++music.turn;
    if (music.decodedPath === path) return;
    music.decoded = null;
    music.decodedPath = null;
    bytes.then(function(b) { return decode(b.slice(0)); }).then(function(decoded) {
      if (turn !== music.turn) return;
      music.decoded = decoded;
      music.decodedPath = path;
      startMusic(music.offset);
    }, function(e) {
      console.warn('veltrane: cannot play ' + path + ': ' + e);
    });
  }

  // Whether there is sound at all. The context itself (which takes the page
  // a good part of a second to make) comes at the end of the game's first
  // frame, after the title's fade-in, so it holds up neither the first
  // picture nor the fade; or sooner, with the first key or click.
  s.start = function() {
    return !!Context;
  };

  var contextAsked = false;
  s.frameEnded = function() {
    if (contextAsked || s.context || !Context) return;
    contextAsked = true;
    setTimeout(context, 0);
  };

  // A key or click: the browser lets sound start now.
  s.gesture = function() {
    var ctx = context();
    if (ctx && ctx.state === 'suspended') ctx.resume();
  };

  s.openFetched = function(player, path) {
    var where = onDemand(path);
    if (!where || player !== 1) return false;
    var key = veltraneAbsolute(path);
    if (!s.fetched[key]) {
      s.requests.push(key);
      s.fetched[key] = veltraneFetchKept(where.url);
      s.fetched[key].catch(function(e) {
        console.warn('veltrane: the music ' + path + ' did not arrive: ' + e);
        delete s.fetched[key];
      });
    }
    openMusic(key, s.fetched[key]);
    return true;
  };

  s.openBytes = function(player, path, view) {
    var key = veltraneAbsolute(path);
    if (player === 1) {
      openMusic(key, Promise.resolve(view.slice().buffer));
      return;
    }
    var p = players[player];
    stopSource(p.source);
    p.source = null;
    p.path = key;
    ++p.turn;
    if (!s.effects[key]) s.effects[key] = decode(view.slice().buffer);
  };

  s.play = function(player, loop) {
    if (player === 1) {
      music.want = true;
      music.loop = loop;
      music.offset = 0;
      startMusic(0);
      return;
    }
    var p = players[player];
    if (!p || !p.path) return;
    var turn = ++p.turn;
    s.effects[p.path].then(function(decoded) {
      if (turn !== p.turn || !s.context) return;
      stopSource(p.source);
      var source = s.context.createBufferSource();
      source.buffer = decoded;
      source.connect(effectsGain);
      source.start();
      p.source = source;
    }, function() {});
  };

  s.stop = function(player) {
    if (player === 1) {
      music.want = false;
      stopSource(music.source);
      music.source = null;
      return;
    }
    var p = players[player];
    if (!p) return;
    ++p.turn;
    stopSource(p.source);
    p.source = null;
  };

  s.rewind = function() {
    if (music.source) startMusic(0);
  };

  // Where the music is, in seconds (0: no music): the game keeps it for a
  // piece that another replaces, to go on with it later.
  s.position = function() {
    if (music.source && s.context && music.decoded) {
      var length = music.decoded.duration;
      var at = s.context.currentTime - music.startedAt;
      return music.loop ? at % length : Math.min(at, length);
    }
    return music.want || music.paused ? music.offset : 0;
  };

  // The music goes on from a place in the piece; a piece still on its way
  // starts there when it arrives.
  s.seek = function(seconds) {
    if (!(seconds > 0)) return;
    music.offset = seconds;
    if (music.source) startMusic(seconds);
  };

  // Music and effects volume in percent.
  s.volumes = function(m, e) {
    levels = [m, e];
    applyVolumes();
  };

  // The window in the background pauses the music; it goes on where it was.
  s.focus = function(active) {
    if (!active && !music.paused) {
      music.paused = true;
      if (music.source && s.context) {
        var length = music.decoded.duration;
        var at = s.context.currentTime - music.startedAt;
        music.offset = music.loop ? at % length : Math.min(at, length);
      } else if (!music.want) {
        music.offset = 0;
      }
      stopSource(music.source);
      music.source = null;
    } else if (active && music.paused) {
      music.paused = false;
      startMusic(music.offset);
    }
  };

  s.halt = function() {
    s.stop(1);
    s.stop(2);
    s.stop(3);
  };

  s.state = function() { return s.context ? s.context.state : 'none'; };
  s.playing = function() { return music.source ? music.path : null; };

  if (Module.veltraneSite) {
    var names = [];
    for (var k in Module.veltraneSite.fetched) names.push(Module.veltraneSite.fetched[k].url);
    setTimeout(function() { veltraneForgetOldSound(names); }, 5000);
  }
  return s;
})();
