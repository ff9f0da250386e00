// Emscripten's own SDL2 port brings these helpers in; the SDL2 built from Debian's source calls
// them from its sound code, so the link takes them in through this one entry.
mergeInto(LibraryManager.library, {
  voltina_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  voltina_sdl_helpers: function () {},
});
