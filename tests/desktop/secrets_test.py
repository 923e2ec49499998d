"""A secret goes through every hand that the program has, and is then looked for everywhere
but where it belongs."""

import contextlib
import pathlib

from desktop import ROOM, keys, main, wait_until
from hot_keys import OLDER
from keyboard import SUPER, Keyboard
from reader import ReaderTest, tree
from Xlib.error import XError

TOKEN = "ghp_9rT3vXk2LmQ8sWbY5nZc7PdF1aHj4GuE6oKi"
CARD = "4539 1488 0343 6467"
# Neither whole nor in part, beyond the few characters that tell one from another.
TRACES = (TOKEN[4:], CARD, CARD.replace(" ", ""), CARD[5:14])


def traces_in(text):
    return [trace for trace in TRACES if trace in text]


class SecretsTest(ReaderTest):
    def setUp(self):
        super().setUp()
        self.bus = self.folder / "bus"
        with self.bus.open("wb") as file:
            self.client("dbus-monitor", "--session", stdout=file)
        wait_until(lambda: self.bus.stat().st_size, "somebody listens on the bus")
        self.keyboard = Keyboard()
        self.addCleanup(self.keyboard.close)
        self.copied("um texto qualquer", TOKEN, CARD)

    def use_everything(self):
        self.show_panel()
        for masked in ("45••••••••••••", "gh••••••••••••"):  # a row and its preview
            keys("Down")
            self.wait_for_selection(masked)
            self.wait_until_said("Copiado")
        keys("Menu")
        self.wait_for("menu item", "Copiar")
        keys("Escape")
        self.wait_until_gone("menu item")
        keys("Delete")
        self.wait_for("dialog")
        keys("Escape")
        self.wait_until_gone("dialog")
        keys("Escape")
        self.wait_until_hidden()
        with self.keyboard.holding(SUPER):
            self.keyboard.tap(OLDER)
            wait_until(lambda: [told for told in tree() if told.name.startswith("Item ")], "the card")
            self.expect_titles_without_traces()

    def expect_titles_without_traces(self):
        for window in self.windows(self.screen.root):
            with contextlib.suppress(XError):  # gone between the list and the question
                self.assertEqual(traces_in(self.screen.title(window)), [], "the title of a window")

    def windows(self, parent):
        with contextlib.suppress(XError):
            for window in parent.query_tree().children:
                yield window
                yield from self.windows(window)

    def files_with_traces(self):
        return [
            path.name
            for path in pathlib.Path(ROOM).rglob("*")
            if path.is_file() and not path.name.startswith("offer-")
            for trace in TRACES
            if trace.encode() in path.read_bytes()
        ]

    def test_a_secret_is_in_the_history_and_nowhere_else(self):
        self.use_everything()

        self.assertEqual(set(self.files_with_traces()), {"history.json"})
        process = pathlib.Path("/proc", str(self.program.process.pid))
        for name in ("cmdline", "environ", "comm"):
            self.assertEqual(traces_in(process.joinpath(name).read_bytes().decode(errors="replace")), [], name)

    def test_what_is_removed_leaves_nothing_behind(self):
        self.show_panel()
        keys("Down")
        for left in (2, 1):  # the next row is chosen then
            keys("Delete")
            self.wait_for("dialog")
            self.press("push button", "Excluir")
            wait_until(lambda: len(self.program.texts()) == left, f"{left} left")

        self.program.close_panel()

        self.assertEqual(self.program.texts(), ["um texto qualquer"])
        self.assertEqual(self.files_with_traces(), [])
        self.offer("outra cópia")  # nor does the next save bring it back
        self.program.wait_for_text("outra cópia")
        self.program.stop()
        self.assertEqual(self.files_with_traces(), [])


if __name__ == "__main__":
    main()
