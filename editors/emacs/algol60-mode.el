;;; algol60-mode.el --- Major mode for Algol 60 programs  -*- lexical-binding: t -*-

;; Version: 2.5
;; Keywords: languages
;; Package-Requires: ((emacs "25.1"))

;; Part of the Algol 60 system (olpran, tuvolk, olcc); MIT licence.

;;; Commentary:

;; Highlights Algol 60 in the three representations that the system reads:
;;
;; - the reference representation of olpran: keywords as plain lower-case
;;   words (begin, go to, Boolean), strings between double quotes;
;; - the classic one: keywords between apostrophes in any case ('BEGIN',
;;   'GO TO'), strings between a grave accent and an apostrophe;
;; - the publication one, in UTF-8: keywords underlined, each letter followed
;;   by U+0332 COMBINING LOW LINE (b̲e̲g̲i̲n̲), strings between ‘ and ’ or |< and |>,
;;   and the operators × ÷ ↑ ≤ ≥ ≠ ¬ ∧ ∨ ⊃ ≡ and the ten ⏨.
;;
;; Comments run from the keyword comment to the next semicolon, and after end
;; up to the next semicolon, end or else.  In the classic and the publication
;; representations a plain word is an identifier, so plain keywords are
;; highlighted only in a buffer that shows neither a keyword between
;; apostrophes nor an underlined letter (see `algol60-plain-keywords').
;;
;; Installation: put this file in a folder of `load-path' (the package
;; installs it in share/emacs/site-lisp) and add to your init file
;;
;;   (require 'algol60-mode)
;;
;; Files ending in .alg and .a60 then open in `algol60-mode'.

;;; Code:

(require 'seq)

(defgroup algol60 nil
  "Algol 60 programs."
  :group 'languages
  :prefix "algol60-")

(defcustom algol60-plain-keywords 'auto
  "Whether plain words such as begin are highlighted as keywords.
t: always, as in the reference and the free representations; nil: never,
as in the classic and the publication ones; auto: unless the buffer shows a
keyword between apostrophes or an underlined letter when the mode starts."
  :type '(choice (const :tag "Decide from the buffer" auto)
                 (const :tag "Always" t)
                 (const :tag "Never" nil)))

(defface algol60-operator '((t :inherit font-lock-builtin-face))
  "Face of the operators of Algol 60.")

(defface algol60-number '((t :inherit font-lock-constant-face))
  "Face of the numbers of Algol 60.")

(defconst algol60--statements
  '("begin" "end" "if" "then" "else" "for" "do" "step" "until" "while" "goto" "go to"))
(defconst algol60--types
  '("integer" "real" "Boolean" "boolean" "array" "procedure" "switch" "label" "string"
    "own" "value" "code"))
(defconst algol60--constants '("true" "false"))
(defconst algol60--operators
  '("div" "power" "pow" "less" "notgreater" "equal" "notless" "greater" "notequal"
    "equiv" "impl" "or" "and" "not" "lt" "le" "eq" "ge" "gt" "ne" "/"))

(defconst algol60--underline (string #x332)
  "The combining low line that underlines the letters of a keyword.")

(defun algol60--longest-first (words)
  "WORDS sorted so that no word comes after a longer one it begins."
  (sort (copy-sequence words) (lambda (a b) (> (length a) (length b)))))

(defun algol60--letter (ch)
  "A regexp of the character CH, a letter in either case."
  (if (and (>= (downcase ch) ?a) (<= (downcase ch) ?z))
      (format "[%c%c]" (downcase ch) (upcase ch))
    (regexp-quote (string ch))))

(defun algol60--quoted (words)
  "A regexp of WORDS between apostrophes, in any case, white space inside."
  (concat "'[ \t]*\\(?:"
          (mapconcat (lambda (w) (mapconcat #'algol60--letter w "[ \t]*"))
                     (algol60--longest-first words) "\\|")
          "\\)[ \t]*'"))

(defun algol60--underlined (words)
  "A regexp of WORDS underlined, in any case; go to may have blanks between."
  (concat "\\(?:"
          (mapconcat (lambda (w)
                       (mapconcat (lambda (ch)
                                    (if (eq ch ?\s) " +"
                                      (concat (algol60--letter ch) algol60--underline "+")))
                                  w ""))
                     (algol60--longest-first words) "\\|")
          "\\)"))

(defun algol60--plain (words)
  "A regexp of WORDS as plain words of the reference representation."
  (concat "\\_<\\(?:"
          (mapconcat (lambda (w) (if (equal w "go to") "go \\{1,3\\}to" (regexp-quote w)))
                     (algol60--longest-first words) "\\|")
          "\\)\\_>"))

(defvar-local algol60--plain-p t
  "Whether plain words are keywords in this buffer.")

(defvar-local algol60--regexps nil
  "The regexps built for this buffer's representation, by name.")

(defun algol60--regexp (name build)
  "The regexp NAME of this buffer, made by calling BUILD the first time."
  (or (cdr (assq name algol60--regexps))
      (let ((re (funcall build)))
        (push (cons name re) algol60--regexps)
        re)))

(defun algol60--words (words)
  "A regexp of WORDS in the representations that this buffer uses."
  (concat (algol60--quoted words) "\\|" (algol60--underlined words)
          (if algol60--plain-p (concat "\\|" (algol60--plain words)) "")))

(defun algol60--whole-word-p (beg end)
  "Whether the match from BEG to END is a whole word: an underlined word
neither continues an underlined word before it nor goes on after it."
  (save-excursion
    (goto-char end)
    (not (or (looking-at (concat "[A-Za-z]" algol60--underline))
             (and (> beg (point-min))
                  (eq (char-before beg) (string-to-char algol60--underline))
                  (not (eq (char-after beg) ?')))))))

(defun algol60--matcher (name words)
  "A font-lock matcher of WORDS as whole words, whose regexp NAME is built
when first used in a buffer, so that it sees the buffer's representation."
  (lambda (limit)
    (let ((re (algol60--regexp name (lambda () (algol60--words words)))) found)
      (while (and (not found) (re-search-forward re limit t))
        (setq found (algol60--whole-word-p (match-beginning 0) (match-end 0))))
      found)))

(defconst algol60--invalid
  (concat "'[ \t]*[A-Za-z][A-Za-z \t]*'\\|\\(?:[A-Za-z]" algol60--underline "+\\)+")
  "An apostrophe word or an underlined word; those that are keywords are
highlighted before.")

(defvar algol60-font-lock-keywords
  `((,(algol60--matcher 'statements algol60--statements) . font-lock-keyword-face)
    (,(algol60--matcher 'types algol60--types) . font-lock-type-face)
    (,(algol60--matcher 'constants algol60--constants) . font-lock-constant-face)
    (,(algol60--matcher 'operators algol60--operators) . 'algol60-operator)
    (,(concat "\\(?:#\\|⏨\\|₁₀\\|@\\|'[ \t]*1[ \t]*0[ \t]*'\\)[-+−]?[0-9]+")
     . 'algol60-number)
    ("\\_<[0-9]+\\(?:\\.[0-9]+\\)?\\|\\.[0-9]+" . 'algol60-number)
    ("(/\\|/)\\|\\.\\.=?\\|\\.=\\|:=\\|≔\\|\\*\\*\\|[<>!=]=\\|->\\||[=^]\\|_[:<>=~]\\|[-+*/%^<>=!&|×÷↑≤≥≠¬∧∨⊃≡−]"
     . 'algol60-operator)
    (,algol60--invalid . font-lock-warning-face))
  "What `algol60-mode' highlights besides comments and strings.")

;;; Comments and strings, marked by `syntax-propertize' with the syntax
;;; classes of generic comment and string fences, so that they may hold
;;; any character and span lines.

(defun algol60--openers ()
  "A regexp of what opens a comment or a string, group 1 for a comment
keyword, group 2 for end."
  (algol60--regexp 'openers #'algol60--make-openers))

(defun algol60--make-openers ()
  "Build the regexp of `algol60--openers'."
  (concat "\\(" (algol60--quoted '("comment")) "\\|" (algol60--underlined '("comment"))
          (if algol60--plain-p "\\|\\_<comment\\_>" "") "\\)"
          "\\|\\(" (algol60--quoted '("end")) "\\|" (algol60--underlined '("end"))
          (if algol60--plain-p "\\|\\_<end\\_>" "") "\\)"
          "\\|[\"`‘]\\||<"))

(defun algol60--end-comment-end ()
  "A regexp of what ends the comment after end."
  (algol60--regexp 'end-comment-end #'algol60--make-end-comment-end))

(defun algol60--make-end-comment-end ()
  "Build the regexp of `algol60--end-comment-end'."
  (concat ";\\|" (algol60--quoted '("end" "else")) "\\|" (algol60--underlined '("end" "else"))
          (if algol60--plain-p "\\|\\_<\\(?:end\\|else\\)\\_>" "")))

(defun algol60--fence (pos kind)
  "Mark the character at POS as a fence of KIND, comment or string."
  (put-text-property pos (1+ pos) 'syntax-table
                     (string-to-syntax (if (eq kind 'comment) "!" "|"))))

(defconst algol60--nesting-quotes '(("`" . "'") ("‘" . "’") ("|<" . "|>"))
  "The opening and closing quotes of the strings that may hold strings.")

(defun algol60--close-string (open)
  "Find the end of the string opened at OPEN and mark it: its closing quote,
or the end of its line at the latest.  Strings between double quotes hold
backslash escapes; the others also strings of their own kind."
  (let* ((pair (seq-find (lambda (p) (eq (char-after open) (aref (car p) 0)))
                         algol60--nesting-quotes))
         (depth 0)
         (done nil))
    (goto-char (+ open (if pair (length (car pair)) 1)))
    (while (and (not done) (not (eobp)))
      (cond ((looking-at "\\\\.") (forward-char 2))
            ((eq (char-after) ?\n) (algol60--fence (point) 'string) (setq done t))
            ((null pair)
             (when (eq (char-after) ?\")
               (algol60--fence (point) 'string)
               (setq done t))
             (forward-char 1))
            ((looking-at (regexp-quote (car pair)))
             (forward-char (length (car pair)))
             (setq depth (1+ depth)))
            ((looking-at (regexp-quote (cdr pair)))
             (forward-char (1- (length (cdr pair))))
             (if (> depth 0)
                 (setq depth (1- depth))
               (algol60--fence (point) 'string)
               (setq done t))
             (forward-char 1))
            (t (forward-char 1))))))

(defun algol60--close-comment (end-comment)
  "From point, inside a comment, find its end and mark it: the next
semicolon, or for END-COMMENT the last character before a semicolon, end or
else, or before the end of the buffer.  A comment after the keyword comment
that finds no semicolon is left open, to the end of the buffer."
  (if (not end-comment)
      (when (search-forward ";" nil t)
        (algol60--fence (1- (point)) 'comment))
    (when (re-search-forward (algol60--end-comment-end) nil 'move)
      (goto-char (match-beginning 0)))
    (when (> (point) (point-min))
      (algol60--fence (1- (point)) 'comment))))

(defun algol60--comment-kind (open)
  "Whether the comment whose fence is at OPEN follows end."
  (save-excursion
    (goto-char open)
    (and (not (looking-back (concat "\\(?:" (algol60--quoted '("comment")) "\\|"
                                    (algol60--underlined '("comment"))
                                    "\\|comment\\)")
                            (line-beginning-position)))
         'end)))

(defun algol60--syntax-propertize (start end)
  "Mark the comments and strings between START and END."
  (let ((case-fold-search nil))
    (algol60--propertize start end)))

(defun algol60--propertize (start end)
  "The work of `algol60--syntax-propertize', with case distinguished."
  (goto-char start)
  (let ((ppss (syntax-ppss)))
    (cond ((nth 3 ppss) (algol60--close-string (nth 8 ppss)))
          ((nth 4 ppss) (algol60--close-comment (algol60--comment-kind (nth 8 ppss))))))
  (let ((openers (algol60--openers)))
    (while (and (< (point) end) (re-search-forward openers end t))
      (let ((beg (match-beginning 0)) (after (match-end 0)))
        (cond ((match-beginning 1)
               (when (and (algol60--whole-word-p beg after) (< after (point-max))
                          (not (eq (char-after after) ?\;)))
                 (algol60--fence after 'comment)
                 (goto-char (1+ after))
                 (algol60--close-comment nil)))
              ((match-beginning 2)
               (when (algol60--whole-word-p beg after)
                 (goto-char after)
                 ;; The comment needs a character of its own besides the
                 ;; closing one, or there is nothing to mark.
                 (let ((stop (save-excursion
                               (if (re-search-forward (algol60--end-comment-end) nil t)
                                   (match-beginning 0)
                                 (point-max)))))
                   (when (> (- stop after) 1)
                     (algol60--fence after 'comment)
                     (goto-char (1+ after))
                     (algol60--close-comment 'end)))))
              (t
               (algol60--fence beg 'string)
               (algol60--close-string beg)))))))

(defvar algol60-mode-syntax-table
  (let ((table (make-syntax-table)))
    (modify-syntax-entry '(?a . ?z) "w" table)
    (modify-syntax-entry '(?A . ?Z) "w" table)
    (modify-syntax-entry '(?0 . ?9) "w" table)
    (modify-syntax-entry #x332 "w" table)
    (dolist (ch '(?\" ?' ?` ?_ ?\\ ?$ ?# ?@ ?% ?& ?| ?! ?^ ?~ ?* ?+ ?- ?/ ?< ?= ?> ?: ?\; ?, ?.))
      (modify-syntax-entry ch "." table))
    (modify-syntax-entry ?\( "()" table)
    (modify-syntax-entry ?\) ")(" table)
    (modify-syntax-entry ?\[ "(]" table)
    (modify-syntax-entry ?\] ")[" table)
    table)
  "Syntax table of `algol60-mode': comments and strings are marked apart.")

(defun algol60--plain-keywords-p ()
  "Whether plain words are keywords in this buffer."
  (if (eq algol60-plain-keywords 'auto)
      (save-excursion
        (goto-char (point-min))
        (let ((case-fold-search t))
          (not (re-search-forward
                (concat "'[ \t]*\\(?:begin\\|end\\|comment\\|real\\|integer\\|boolean\\|procedure\\)[ \t]*'"
                        "\\|[A-Za-z]" algol60--underline)
                nil t))))
    algol60-plain-keywords))

;;;###autoload
(define-derived-mode algol60-mode prog-mode "Algol 60"
  "Major mode for Algol 60 programs in the reference, the classic and the
publication representations."
  :syntax-table algol60-mode-syntax-table
  (setq algol60--plain-p (algol60--plain-keywords-p))
  (setq algol60--regexps nil)
  (setq-local comment-start "comment ")
  (setq-local comment-end ";")
  (setq-local syntax-propertize-function #'algol60--syntax-propertize)
  (setq-local font-lock-defaults '(algol60-font-lock-keywords nil nil)))

;;;###autoload
(add-to-list 'auto-mode-alist '("\\.\\(?:alg\\|a60\\)\\'" . algol60-mode))

(provide 'algol60-mode)

;;; algol60-mode.el ends here
