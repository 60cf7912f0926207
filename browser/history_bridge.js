// The browser program's own imports: the history kept by the page (browser/page/analysis_panel.js).
mergeInto(LibraryManager.library, {
  knobel_page_stored: function (name) {
    return allocateUTF8(Knobel.analysis.stored(UTF8ToString(name)));
  },
  knobel_page_store: function (name, text) {
    Knobel.analysis.store(UTF8ToString(name), UTF8ToString(text));
  },
});
