// The browser program's own imports: the history kept by the page (browser/page/analysis_panel.js).
mergeInto(LibraryManager.library, {
  // The text is the program's to free.
  knobel_page_stored: function (name) {
    return Knobel.newString(Knobel.analysis.stored(UTF8ToString(name)));
  },
  knobel_page_store: function (name, text) {
    Knobel.analysis.store(UTF8ToString(name), UTF8ToString(text));
  },
});
