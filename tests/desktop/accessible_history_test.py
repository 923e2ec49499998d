"""The history without a mouse and without eyes."""

from desktop import keys, main, wait_until
from keyboard import SUPER, Keyboard
from reader import SETTINGS, Announcements, ReaderTest

DELETE = "Excluir item do histórico?"
CLEAR = "Limpar os itens não favoritados?"
CARD = "4539 1488 0343 6467"
TOKEN = "ghp_16C7e42F292c6912E7710c838347Ae178B4a"


class HistoryTest(ReaderTest):
    def setUp(self):
        super().setUp()
        self.copied("o primeiro", "o segundo", "o terceiro")

    def test_what_is_typed_searches(self):
        self.show_panel()

        self.search_for("segun")

        self.wait_for_rows("o segundo")
        self.type("x")
        self.wait_until_said("Nada encontrado", "Tente buscar por outro termo.")

    def test_each_step_through_the_list_is_announced(self):
        self.show_panel()
        for key, name in (("Down", "o terceiro"), ("Down", "o segundo"), ("Down", "o primeiro"), ("Up", "o segundo")):
            with self.subTest(key, name=name):
                announced = Announcements(self)

                keys(key)

                wait_until(lambda: ("list item", name) in announced, f"{name!r} is announced")
                self.wait_for_selection(name)
                self.wait_for_focus("text", "Buscar no histórico")  # which still takes what is typed

    def test_only_the_selected_row_claims_the_focus_and_only_while_it_can_be_stepped_from(self):
        self.show_panel()
        keys("Down", "Down")
        self.wait_for_selection("o segundo")
        self.assertEqual([name for role, name, _ in self.focused() if role == "list item"], ["o segundo"])

        keys("Delete")

        self.wait_for_focus("push button", "Cancelar")
        self.assertEqual([(role, name) for role, name, _ in self.focused()], [("push button", "Cancelar")])

    def test_return_pastes_the_selected_row(self):
        target = self.target()
        self.show_panel()
        keys("Down", "Down")
        self.wait_for_selection("o segundo")

        keys("Return")

        target.expect("o segundo")

    def test_a_row_that_is_pressed_is_copied(self):
        self.show_panel()

        self.press("list item", "o primeiro")

        wait_until(lambda: self.pasted() == b"o primeiro", "the text of the pressed row can be pasted")
        self.wait_for("alert", "Copiado — use ⌘V para colar")

    def test_the_menu_of_a_row_is_read_out_line_by_line(self):
        self.show_panel()
        for open_menu in ("Menu", "shift+F10"):
            keys("Down", open_menu)
            self.wait_for("popup menu")
            announced = Announcements(self)
            for line in ("Colar agora", "Copiar", "Favoritar", "Excluir…"):
                with self.subTest(open_menu, line=line):
                    keys("Down")

                    self.wait_for_focus("menu item", line)
                    wait_until(lambda: ("menu item", line) in announced, f"{line!r} is announced")
            keys("Escape")
            self.wait_until_gone("popup menu")
            self.wait_for_focus("text", "Buscar no histórico")

    def test_a_row_is_pasted_from_its_menu(self):
        target = self.target()
        self.show_panel()
        self.press("list item", "o primeiro", action="Toggle")

        self.press("menu item", "Colar agora")

        target.expect("o primeiro")

    def test_a_row_is_made_a_favourite_by_its_star_and_by_its_menu(self):
        self.show_panel()
        self.press("push button", "Favoritar")  # of the top row
        wait_until(lambda: self.favorites() == ["o terceiro"], "it is kept as a favourite")
        self.wait_for("alert", "Adicionado aos favoritos")

        keys("Down", "shift+F10", "Down", "Down", "Down")
        self.wait_for_focus("menu item", "Remover dos favoritos")
        keys("Return")

        wait_until(lambda: self.favorites() == [], "it is kept as no favourite")
        self.wait_for("alert", "Removido dos favoritos")

    def test_a_row_is_deleted_only_after_a_yes(self):
        self.show_panel()
        keys("Down", "Down", "Delete")
        self.wait_for("dialog", DELETE)
        self.wait_until_said("Tem certeza de que deseja excluir permanentemente “o segundo” do histórico?")
        self.wait_for_focus("push button", "Cancelar")
        keys("Return")
        self.wait_until_gone("dialog", DELETE)
        self.assertEqual(self.program.texts(), ["o terceiro", "o segundo", "o primeiro"])

        keys("BackSpace")
        self.wait_for_focus("push button", "Cancelar")
        keys("Tab")
        self.wait_for_focus("push button", "Excluir")
        keys("space")

        self.wait_for_texts("o terceiro", "o primeiro")
        self.wait_for_selection("o primeiro")
        self.wait_for_focus("text", "Buscar no histórico")

    def test_a_row_is_deleted_from_its_menu(self):
        self.show_panel()
        self.press("list item", "o primeiro", action="Toggle")
        self.press("menu item", "Excluir…")
        self.wait_for("dialog", DELETE)

        self.press("push button", "Excluir")

        self.wait_for_texts("o terceiro", "o segundo")

    def test_the_history_is_cleared_only_after_a_yes(self):
        self.show_panel()
        self.press("push button", "Favoritar")
        wait_until(self.favorites, "a favourite is kept")
        self.operate("push button", "Limpar")
        self.wait_for("dialog", CLEAR)
        self.wait_for_focus("push button", "Cancelar")
        keys("Escape")
        self.wait_until_gone("dialog")
        self.assertEqual(len(self.program.texts()), 3)
        self.wait_for_focus("push button", "Limpar")

        keys("Return")
        self.wait_for_focus("push button", "Cancelar")
        keys("shift+Tab")
        self.wait_for_focus("push button", "Limpar histórico")
        keys("Return")

        self.wait_for_texts("o terceiro")

    def test_the_monitoring_is_paused_and_goes_on(self):
        self.show_panel()
        announced = Announcements(self)
        self.press("push button", "Monitorando")
        wait_until(lambda: ("alert", "Monitoramento pausado") in announced, "the pause is announced")
        self.offer("in der Pause")
        self.operate("push button", "Pausado")
        wait_until(lambda: ("alert", "Monitoramento ativado") in announced, "the end of the pause is announced")
        self.wait_for("push button", "Monitorando")

        self.copied("depois")

        self.assertEqual(self.program.texts(), ["depois", "o terceiro", "o segundo", "o primeiro"])

    def test_the_sections_are_switched(self):
        self.show_panel()
        for switch in (lambda: self.press("radio button", "Salvos"), lambda: keys("Right")):
            switch()
            self.wait_for("text", "Buscar no salvos")
            self.assertIn("checked", self.wait_for("radio button", "Salvos"))
            self.assertNotIn("checked", self.wait_for("radio button", "Histórico"))
            self.press("text", "Buscar no salvos", action="SetFocus")
            keys("Left")
            self.wait_for("text", "Buscar no histórico")

        self.operate("radio button", "Salvos")

        self.wait_for("text", "Buscar no salvos")

    def test_the_settings_are_opened_and_left_again(self):
        self.show_panel()
        announced = Announcements(self)
        self.operate("push button", "Ajustes")
        self.wait_for("frame", SETTINGS)
        wait_until(lambda: ("panel", "Ajustes") in announced, "the settings are announced")

        self.operate("push button", "Voltar ao histórico", "Fechar ajustes e voltar ao histórico")

        self.wait_for("frame", "Nettlecap")
        self.wait_for_rows("o terceiro", "o segundo", "o primeiro")
        self.wait_for_focus("text", "Buscar no histórico")

    def test_escape_leaves_from_every_control(self):
        self.show_panel()
        stops = self.round("Tab", ("text", "Buscar no histórico"))
        for steps in range(len(stops)):
            with self.subTest(stops[steps - 1]):
                for _ in range(steps):
                    self.step("Tab")

                keys("Escape")

                self.wait_until_hidden()
                self.show_panel()

    def test_the_program_is_left_from_the_footer(self):
        self.show_panel()

        self.operate("push button", "Sair")

        wait_until(lambda: self.program.process.poll() == 0, "the program has ended well")

    def test_the_keyboard_goes_through_all_controls_as_they_stand(self):
        self.show_panel()
        order = [
            ("push button", "Monitorando"),
            ("push button", "Limpar"),
            ("push button", "Sair"),
            ("radio button", "Histórico"),
            ("radio button", "Salvos"),
            ("push button", "Ajustes"),
            ("text", "Buscar no histórico"),
        ]

        self.expect_rounds(order)

    def test_a_list_and_its_rows_are_known_as_such(self):
        self.show_panel()
        self.wait_for("list", "Histórico")
        row = self.wait_for("list item", "o primeiro", "Outro dispositivo · agora")
        self.assertIn("selectable", row)
        self.assertEqual(row.node.get_parent().get_role_name(), "list")

        self.press("list item", "o primeiro", action="SetFocus")

        self.wait_for_selection("o primeiro")
        self.wait_for_focus("text", "Buscar no histórico")


class SecretTest(ReaderTest):
    """What is masked is masked for everybody."""

    def setUp(self):
        super().setUp()
        self.copied(CARD, TOKEN)

    def expect_no_secret(self, *but_masked):
        said = self.said(everything=True)
        self.assertLessEqual({*but_masked}, said)
        for secret in (CARD, TOKEN):
            for length in range(4, len(secret) + 1):
                self.assertFalse([text for text in said if secret[:length] in text or secret[-length:] in text])

    def test_in_rows_previews_menus_and_alerts(self):
        self.show_panel()
        masked = ("gh••••••••••••", "45••••••••••••")
        self.wait_for_rows(*masked)
        for name in masked:
            keys("Down")
            self.wait_for_selection(name)
            self.wait_until_said("Copiado")  # its preview
            self.expect_no_secret(name)
            keys("shift+F10")
            self.wait_for("popup menu")
            self.expect_no_secret(name)
            keys("Escape")
            self.wait_until_gone("popup menu")
            keys("Delete")
            self.wait_for("dialog", DELETE)
            self.expect_no_secret(name)
            keys("Escape")
            self.wait_until_gone("dialog")

    def test_in_the_card_that_floats_while_the_keys_are_held(self):
        keyboard = Keyboard()
        self.addCleanup(keyboard.close)
        with keyboard.holding(SUPER):
            for masked in ("45••••••••••••", "gh••••••••••••"):
                keyboard.tap("1" if masked.startswith("45") else "2")
                self.wait_until_said(masked)
                self.expect_no_secret(masked)

    def test_a_search_does_not_find_what_it_hides(self):
        self.show_panel()

        self.search_for("4539")

        self.wait_until_said("Nada encontrado")

    def test_after_the_protection_was_off_and_on_again(self):
        self.show_settings()
        self.reach("check box", "Ocultar cartões, senhas e tokens")
        keys("space")
        self.wait_for_preference("protectSensitiveContent", False)
        self.reach("push button", "Voltar ao histórico")
        keys("space")
        self.wait_for_rows(TOKEN, CARD)
        self.press("push button", "Ajustes")
        self.reach("check box", "Ocultar cartões, senhas e tokens")

        keys("space")
        self.wait_for_preference("protectSensitiveContent", True)
        self.reach("push button", "Voltar ao histórico")
        keys("space")

        self.wait_for("list", "Histórico")
        self.wait_for_rows("gh••••••••••••", "45••••••••••••")
        self.expect_no_secret("45••••••••••••")


if __name__ == "__main__":
    main()
