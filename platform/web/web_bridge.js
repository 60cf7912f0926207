// The page's side of the program's imports: each hands over to the page's scripts (browser/page/).
mergeInto(LibraryManager.library, {
  knobel_page_ms: function () {
    return performance.now();
  },
  knobel_page_start_seconds: function () {
    return Knobel.startSeconds();
  },
  // The program sleeps until the time is up or input arrives; the page runs meanwhile.
  knobel_page_sleep__deps: ['$Asyncify'],
  knobel_page_sleep: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      Knobel.sleep(ms, wakeUp);
    });
  },
  knobel_page_has_canvas: function () {
    return Knobel.picture.hasCanvas();
  },
  knobel_page_colour_blind: function () {
    return Knobel.choices.get('colour-view') === 'colour-blind';
  },
  knobel_page_colour_view: function (colourBlind) {
    Knobel.choices.set('colour-view', colourBlind ? 'colour-blind' : 'normal');
  },
  knobel_page_colours: function (rgb) {
    Knobel.controls.showColours(HEAPU8.subarray(rgb, rgb + 16 * 3));
  },
  knobel_page_text_printed: function (utf8) {
    Knobel.status.printed(UTF8ToString(utf8));
  },
  knobel_page_show_picture: function (rgba) {
    Knobel.picture.show(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4));
  },
  knobel_page_show_text: function (utf8) {
    Knobel.picture.showText(UTF8ToString(utf8));
  },
  knobel_page_tone: function (start, divider, length, now) {
    Knobel.sound.tone(start, divider, length, now);
  },
  knobel_page_stop_tones: function (at, now) {
    Knobel.sound.stop(at, now);
  },
  knobel_page_pointer_visible: function (visible) {
    Knobel.picture.pointerVisible(visible);
  },
  knobel_page_error: function (utf8) {
    Knobel.error(UTF8ToString(utf8));
  },
  knobel_page_ended: function () {
    Knobel.ended();
  },
});
