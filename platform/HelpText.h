// What --help prints. scripts/play prints the same text without building the game: it takes the
// lines between the first and the last line below, so keep the text's first and last lines as they are.
R"help(Usage: halvoria [options]

Device and run:
  --device NAME          phone, phone-retina (default), tablet or tablet-retina
  --screen-width N       the device's portrait width in pixels instead of a name
  --headless             run on an offscreen surface, frames as fast as they go
  --frames N             end normally after N frames
  --script FILE          inject events: 'FRAME down|move|up|doubletap|cancel X Y [ID]'
                         or 'FRAME lostfocus|gotfocus|memorywarning|quit', one a line
  --screenshot FRAME:FILE.png   write that frame as PNG (may be repeated)
  --fill-shots-only      headless: only the screenshots' frames fill their pixels; the others
                         make every drawing call but draw nothing (quicker long runs)
  --data DIR             the game's data folder

Services:
  --lang CODE            first preferred language (else LANGUAGE, LC_ALL, LC_MESSAGES, LANG);
                         texts in en (the default), de, es, fr, it, ja, ko and zh
  --documents DIR        the documents folder (default $XDG_DATA_HOME/halvoria,
                         else ~/.local/share/halvoria)
  --cloud DIR            the cloud container folder (or HALVORIA_CLOUD_DIR); none: no access
  --no-cloud-support     the system has no cloud documents at all
  --no-gamekit           Game Center is not there
  --gamecenter-refuse    Game Center refuses the sign-in
  --help                 this text

Environment:
  HALVORIA_CLOUD_DIR     the cloud container folder
  HALVORIA_ANALYTICS_KEY the usage-analytics application key (never shown)
  HALVORIA_REVIEW_URL    the address of the store's review page (http or https)
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG   the preferred languages, without --lang
  XDG_DATA_HOME, HOME    where the documents folder lies, without --documents

A usage error exits with status 2, a run that cannot start or did not write a screenshot with 1.
)help"
