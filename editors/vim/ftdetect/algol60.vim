" Algol 60 programs: .alg in the reference representation, .a60 in the
" classic or the publication one.
au BufNewFile,BufRead *.alg,*.a60 setfiletype algol60
