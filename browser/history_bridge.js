// The browser program's own imports: the history kept by the page (browser/page/analysis_panel.js).
mergeInto(LibraryManager.library, {
  // The text is the program's to free.
  knobel_page_stored__deps: ['malloc'],
  knobel_page_stored: function (name) {
    const text = Knobel.analysis.stored(UTF8ToString(name));
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  knobel_page_store: function (name, text) {
    Knobel.analysis.store(UTF8ToString(name), UTF8ToString(text));
  },
});
