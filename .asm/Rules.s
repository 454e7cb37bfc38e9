	.file	"Rules.cpp"
	.text
	.align 2
	.p2align 4
	.type	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, @function
_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0:
.LFB7617:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	subq	%rsi, %rdx
	movq	%rsi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdx, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 48
	movq	%rdx, 8(%rsp)
	cmpq	$15, %rdx
	ja	.L11
	movq	(%rdi), %rdi
	cmpq	$1, %rdx
	jne	.L4
	movzbl	(%rsi), %eax
	movb	%al, (%rdi)
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
.L5:
	movq	%rbx, 8(%rbp)
	movb	$0, (%rdi,%rbx)
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L4:
	.cfi_restore_state
	testq	%rdx, %rdx
	je	.L5
	jmp	.L3
	.p2align 4,,10
	.p2align 3
.L11:
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, 0(%rbp)
	movq	%rax, %rdi
	movq	8(%rsp), %rax
	movq	%rax, 16(%rbp)
.L3:
	movq	%rbx, %rdx
	movq	%r12, %rsi
	call	memcpy@PLT
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
	jmp	.L5
	.cfi_endproc
.LFE7617:
	.size	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, .-_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
	.align 2
	.p2align 4
	.type	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0, @function
_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0:
.LFB7618:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	subq	%rsi, %rdx
	movq	%rsi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdx, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 48
	movq	%rdx, 8(%rsp)
	cmpq	$15, %rdx
	ja	.L21
	movq	(%rdi), %rdi
	cmpq	$1, %rdx
	jne	.L15
	movzbl	(%rsi), %eax
	movb	%al, (%rdi)
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
.L16:
	movq	%rbx, 8(%rbp)
	movb	$0, (%rdi,%rbx)
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L15:
	.cfi_restore_state
	testq	%rdx, %rdx
	je	.L16
	jmp	.L14
	.p2align 4,,10
	.p2align 3
.L21:
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, 0(%rbp)
	movq	%rax, %rdi
	movq	8(%rsp), %rax
	movq	%rax, 16(%rbp)
.L14:
	movq	%rbx, %rdx
	movq	%r12, %rsi
	call	memcpy@PLT
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
	jmp	.L16
	.cfi_endproc
.LFE7618:
	.size	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0, .-_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0
	.align 2
	.p2align 4
	.type	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE8_M_eraseEPSt13_Rb_tree_nodeIS8_E.isra.0, @function
_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE8_M_eraseEPSt13_Rb_tree_nodeIS8_E.isra.0:
.LFB7619:
	.cfi_startproc
	testq	%rdi, %rdi
	je	.L32
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
.L26:
	movq	24(%rbp), %rdi
	movq	%rbp, %rbx
	call	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE8_M_eraseEPSt13_Rb_tree_nodeIS8_E.isra.0
	movq	64(%rbx), %rdi
	leaq	80(%rbx), %rax
	movq	16(%rbp), %rbp
	cmpq	%rax, %rdi
	je	.L24
	movq	80(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L24:
	movq	32(%rbx), %rdi
	leaq	48(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L25
	movq	48(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L25:
	movl	$96, %esi
	movq	%rbx, %rdi
	call	_ZdlPvm@PLT
	testq	%rbp, %rbp
	jne	.L26
	addq	$8, %rsp
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L32:
	.cfi_restore 3
	.cfi_restore 6
	ret
	.cfi_endproc
.LFE7619:
	.size	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE8_M_eraseEPSt13_Rb_tree_nodeIS8_E.isra.0, .-_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE8_M_eraseEPSt13_Rb_tree_nodeIS8_E.isra.0
	.align 2
	.p2align 4
	.globl	_ZN8halvoria13playToneSoundEi
	.type	_ZN8halvoria13playToneSoundEi, @function
_ZN8halvoria13playToneSoundEi:
.LFB6174:
	.cfi_startproc
	subl	$1, %esi
	js	.L35
	movq	56(%rdi), %rdx
	movq	64(%rdi), %rax
	subq	%rdx, %rax
	sarq	$4, %rax
	cmpl	%eax, %esi
	jl	.L37
.L35:
	ret
	.p2align 4,,10
	.p2align 3
.L37:
	movslq	%esi, %rsi
	salq	$4, %rsi
	leaq	(%rdx,%rsi), %rdi
	jmp	_ZN2tk11SoundPlayer4playEv@PLT
	.cfi_endproc
.LFE6174:
	.size	_ZN8halvoria13playToneSoundEi, .-_ZN8halvoria13playToneSoundEi
	.align 2
	.p2align 4
	.globl	_ZN8halvoria13fireTitleToneEv
	.type	_ZN8halvoria13fireTitleToneEv, @function
_ZN8halvoria13fireTitleToneEv:
.LFB6175:
	.cfi_startproc
	movl	116(%rdi), %eax
	testl	%eax, %eax
	jne	.L44
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movl	1088(%rdi), %eax
	movq	%rdi, %rbx
	cmpl	$399, %eax
	jg	.L38
	addl	$1, %eax
	movl	%eax, 1088(%rdi)
	cmpl	$400, %eax
	jne	.L38
	movq	200(%rdi), %rax
	cmpq	208(%rdi), %rax
	je	.L38
	cmpl	$2, 120(%rax)
	jne	.L38
	movl	$3, 120(%rax)
	movl	(%rax), %eax
	subl	$1, %eax
	js	.L42
	movq	56(%rdi), %rcx
	movq	64(%rdi), %rdx
	subq	%rcx, %rdx
	sarq	$4, %rdx
	cmpl	%edx, %eax
	jge	.L42
	cltq
	salq	$4, %rax
	leaq	(%rcx,%rax), %rdi
	call	_ZN2tk11SoundPlayer4playEv@PLT
	.p2align 4,,10
	.p2align 3
.L42:
	movl	$0, 1088(%rbx)
.L38:
	popq	%rbx
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L44:
	.cfi_restore 3
	ret
	.cfi_endproc
.LFE6175:
	.size	_ZN8halvoria13fireTitleToneEv, .-_ZN8halvoria13fireTitleToneEv
	.align 2
	.p2align 4
	.globl	_ZN8halvoria16fadeStartOverlayEv
	.type	_ZN8halvoria16fadeStartOverlayEv, @function
_ZN8halvoria16fadeStartOverlayEv:
.LFB6176:
	.cfi_startproc
	cmpl	$1, 192(%rdi)
	ja	.L48
	movss	136(%rdi), %xmm0
	pxor	%xmm1, %xmm1
	ucomiss	%xmm1, %xmm0
	jp	.L49
	jne	.L49
.L52:
	movl	$2, 192(%rdi)
.L48:
	movl	$1, %eax
	ret
	.p2align 4,,10
	.p2align 3
.L49:
	subss	140(%rdi), %xmm0
	pxor	%xmm1, %xmm1
	ucomiss	%xmm1, %xmm0
	movss	%xmm0, 136(%rdi)
	jp	.L54
	je	.L52
.L54:
	xorl	%eax, %eax
	ret
	.cfi_endproc
.LFE6176:
	.size	_ZN8halvoria16fadeStartOverlayEv, .-_ZN8halvoria16fadeStartOverlayEv
	.align 2
	.p2align 4
	.globl	_ZN8halvoria8moveDotsEv
	.type	_ZN8halvoria8moveDotsEv, @function
_ZN8halvoria8moveDotsEv:
.LFB6178:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	movq	248(%rdi), %rbx
	movq	256(%rdi), %rbp
	cmpq	%rbx, %rbp
	je	.L55
	.p2align 4,,10
	.p2align 3
.L57:
	movq	%rbx, %rdi
	addq	$132, %rbx
	call	_Z9orbitStepR6button@PLT
	cmpq	%rbx, %rbp
	jne	.L57
.L55:
	addq	$8, %rsp
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE6178:
	.size	_ZN8halvoria8moveDotsEv, .-_ZN8halvoria8moveDotsEv
	.align 2
	.p2align 4
	.globl	_ZN8halvoria15advanceWonLevelEv
	.type	_ZN8halvoria15advanceWonLevelEv, @function
_ZN8halvoria15advanceWonLevelEv:
.LFB6220:
	.cfi_startproc
	movq	.LC2(%rip), %xmm1
	movzbl	152(%rdi), %eax
	movq	172(%rdi), %xmm0
	addps	%xmm1, %xmm0
	comiss	.LC1(%rip), %xmm0
	movaps	%xmm0, %xmm1
	ja	.L61
	movlps	%xmm0, 172(%rdi)
	testb	%al, %al
	jne	.L62
.L67:
	movss	148(%rdi), %xmm0
	subss	160(%rdi), %xmm0
	pxor	%xmm2, %xmm2
	comiss	%xmm0, %xmm2
	jnb	.L69
	movss	%xmm0, 148(%rdi)
	.p2align 4,,10
	.p2align 3
.L62:
	comiss	.LC1(%rip), %xmm1
	jnb	.L66
	ret
	.p2align 4,,10
	.p2align 3
.L61:
	movss	.LC1(%rip), %xmm1
	shufps	$0xe5, %xmm0, %xmm0
	movss	%xmm0, 176(%rdi)
	movss	%xmm1, 172(%rdi)
	testb	%al, %al
	je	.L67
.L66:
	movl	$4, 192(%rdi)
	ret
	.p2align 4,,10
	.p2align 3
.L69:
	movaps	%xmm2, %xmm0
	movss	%xmm0, 148(%rdi)
	jmp	.L62
	.cfi_endproc
.LFE6220:
	.size	_ZN8halvoria15advanceWonLevelEv, .-_ZN8halvoria15advanceWonLevelEv
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC3:
	.string	"vector::_M_range_insert"
	.text
	.align 2
	.p2align 4
	.globl	_ZN8halvoria10clearLevelEv
	.type	_ZN8halvoria10clearLevelEv, @function
_ZN8halvoria10clearLevelEv:
.LFB6221:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$8, %rsp
	.cfi_def_cfa_offset 64
	movq	256(%rdi), %rbp
	movq	248(%rdi), %r13
	movq	280(%rdi), %r12
	movq	272(%rdi), %rdi
	cmpq	%rbp, %r13
	je	.L72
	movq	288(%rbx), %rsi
	movq	%rbp, %r8
	subq	%r13, %r8
	movq	%rsi, %rax
	subq	%r12, %rax
	cmpq	%r8, %rax
	jb	.L73
	movq	%r13, %rax
	movq	%r12, %rdx
.L74:
	movdqu	(%rax), %xmm0
	addq	$132, %rax
	addq	$132, %rdx
	movups	%xmm0, -132(%rdx)
	movdqu	-116(%rax), %xmm1
	movups	%xmm1, -116(%rdx)
	movdqu	-100(%rax), %xmm2
	movups	%xmm2, -100(%rdx)
	movdqu	-84(%rax), %xmm3
	movups	%xmm3, -84(%rdx)
	movdqu	-68(%rax), %xmm4
	movups	%xmm4, -68(%rdx)
	movdqu	-52(%rax), %xmm5
	movups	%xmm5, -52(%rdx)
	movdqu	-36(%rax), %xmm6
	movups	%xmm6, -36(%rdx)
	movdqu	-20(%rax), %xmm7
	movups	%xmm7, -20(%rdx)
	movl	-4(%rax), %ecx
	movl	%ecx, -4(%rdx)
	cmpq	%rax, %rbp
	jne	.L74
	addq	%r12, %r8
	movq	%r8, 280(%rbx)
.L72:
	movq	224(%rbx), %rax
	cmpq	232(%rbx), %rax
	je	.L88
	movq	%rax, 232(%rbx)
.L88:
	movq	200(%rbx), %rax
	cmpq	208(%rbx), %rax
	je	.L89
	movq	%rax, 208(%rbx)
.L89:
	cmpq	%rbp, %r13
	je	.L90
	movq	%r13, 256(%rbx)
.L90:
	movl	$5, 192(%rbx)
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L73:
	.cfi_restore_state
	movabsq	$1117984489315730401, %rcx
	movq	%r12, %r9
	movq	%r8, %rdx
	subq	%rdi, %r9
	sarq	$2, %rdx
	movq	%r9, %rax
	imulq	%rcx, %rdx
	sarq	$2, %rax
	imulq	%rcx, %rax
	movabsq	$69874030582233150, %rcx
	subq	%rax, %rcx
	cmpq	%rdx, %rcx
	jb	.L104
	cmpq	%r8, %r9
	cmovnb	%rax, %rdx
	addq	%rdx, %rax
	jc	.L79
	testq	%rax, %rax
	jne	.L105
	movq	%r12, %rcx
	xorl	%r14d, %r14d
	xorl	%r15d, %r15d
	cmpq	%rdi, %r12
	je	.L94
.L106:
	movq	%rdi, %rax
	movq	%r15, %rdx
	.p2align 4,,10
	.p2align 3
.L83:
	movdqu	(%rax), %xmm0
	addq	$132, %rax
	addq	$132, %rdx
	movups	%xmm0, -132(%rdx)
	movdqu	-116(%rax), %xmm1
	movups	%xmm1, -116(%rdx)
	movdqu	-100(%rax), %xmm2
	movups	%xmm2, -100(%rdx)
	movdqu	-84(%rax), %xmm3
	movups	%xmm3, -84(%rdx)
	movdqu	-68(%rax), %xmm4
	movups	%xmm4, -68(%rdx)
	movdqu	-52(%rax), %xmm5
	movups	%xmm5, -52(%rdx)
	movdqu	-36(%rax), %xmm6
	movups	%xmm6, -36(%rdx)
	movdqu	-20(%rax), %xmm7
	movups	%xmm7, -20(%rdx)
	movl	-4(%rax), %r8d
	movl	%r8d, -4(%rdx)
	cmpq	%rax, %r12
	jne	.L83
	leaq	-132(%r12), %rax
	movabsq	$1117984489315730401, %rdx
	subq	%rdi, %rax
	shrq	$2, %rax
	imulq	%rdx, %rax
	movabsq	$4611686018427387903, %rdx
	andq	%rdx, %rax
	addq	$1, %rax
	movq	%rax, %rdx
	salq	$5, %rdx
	addq	%rdx, %rax
	leaq	(%r15,%rax,4), %r9
.L82:
	movq	%r13, %rax
	movq	%r9, %rdx
	.p2align 4,,10
	.p2align 3
.L84:
	movdqu	(%rax), %xmm0
	addq	$132, %rax
	addq	$132, %rdx
	movups	%xmm0, -132(%rdx)
	movdqu	-116(%rax), %xmm1
	movups	%xmm1, -116(%rdx)
	movdqu	-100(%rax), %xmm2
	movups	%xmm2, -100(%rdx)
	movdqu	-84(%rax), %xmm3
	movups	%xmm3, -84(%rdx)
	movdqu	-68(%rax), %xmm4
	movups	%xmm4, -68(%rdx)
	movdqu	-52(%rax), %xmm5
	movups	%xmm5, -52(%rdx)
	movdqu	-36(%rax), %xmm6
	movups	%xmm6, -36(%rdx)
	movdqu	-20(%rax), %xmm7
	movups	%xmm7, -20(%rdx)
	movl	-4(%rax), %r8d
	movl	%r8d, -4(%rdx)
	cmpq	%rax, %rbp
	jne	.L84
	leaq	-132(%rbp), %rax
	movabsq	$1117984489315730401, %rdx
	subq	%r13, %rax
	shrq	$2, %rax
	imulq	%rdx, %rax
	movabsq	$4611686018427387903, %rdx
	andq	%rdx, %rax
	addq	$1, %rax
	movq	%rax, %rdx
	salq	$5, %rdx
	addq	%rdx, %rax
	leaq	(%r9,%rax,4), %rbp
	cmpq	%rcx, %r12
	je	.L85
	movq	%r12, %rax
	movq	%rbp, %rdx
	.p2align 4,,10
	.p2align 3
.L86:
	movdqu	(%rax), %xmm0
	addq	$132, %rax
	addq	$132, %rdx
	movups	%xmm0, -132(%rdx)
	movdqu	-116(%rax), %xmm1
	movups	%xmm1, -116(%rdx)
	movdqu	-100(%rax), %xmm2
	movups	%xmm2, -100(%rdx)
	movdqu	-84(%rax), %xmm3
	movups	%xmm3, -84(%rdx)
	movdqu	-68(%rax), %xmm4
	movups	%xmm4, -68(%rdx)
	movdqu	-52(%rax), %xmm5
	movups	%xmm5, -52(%rdx)
	movdqu	-36(%rax), %xmm6
	movups	%xmm6, -36(%rdx)
	movdqu	-20(%rax), %xmm7
	movups	%xmm7, -20(%rdx)
	movl	-4(%rax), %r8d
	movl	%r8d, -4(%rdx)
	cmpq	%rax, %rcx
	jne	.L86
	movabsq	$1117984489315730401, %rdx
	subq	%r12, %rcx
	leaq	-132(%rcx), %rax
	shrq	$2, %rax
	imulq	%rdx, %rax
	movabsq	$4611686018427387903, %rdx
	andq	%rdx, %rax
	addq	$1, %rax
	movq	%rax, %rdx
	salq	$5, %rdx
	addq	%rdx, %rax
	leaq	0(%rbp,%rax,4), %rbp
.L85:
	testq	%rdi, %rdi
	je	.L87
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L87:
	movq	%rbp, 280(%rbx)
	movq	248(%rbx), %r13
	movq	%r15, 272(%rbx)
	movq	256(%rbx), %rbp
	movq	%r14, 288(%rbx)
	jmp	.L72
	.p2align 4,,10
	.p2align 3
.L94:
	movq	%r15, %r9
	jmp	.L82
.L105:
	movabsq	$69874030582233150, %rdx
	cmpq	%rdx, %rax
	cmova	%rdx, %rax
	movq	%rax, %r14
	salq	$5, %r14
	addq	%rax, %r14
	salq	$2, %r14
.L80:
	movq	%r14, %rdi
	call	_Znwm@PLT
	movq	272(%rbx), %rdi
	movq	280(%rbx), %rcx
	movq	288(%rbx), %rsi
	movq	%rax, %r15
	addq	%rax, %r14
	cmpq	%rdi, %r12
	jne	.L106
	jmp	.L94
.L79:
	movabsq	$9223372036854775800, %r14
	jmp	.L80
.L104:
	leaq	.LC3(%rip), %rdi
	call	_ZSt20__throw_length_errorPKc@PLT
	.cfi_endproc
.LFE6221:
	.size	_ZN8halvoria10clearLevelEv, .-_ZN8halvoria10clearLevelEv
	.align 2
	.p2align 4
	.globl	_ZN8halvoria11changeLevelEv
	.type	_ZN8halvoria11changeLevelEv, @function
_ZN8halvoria11changeLevelEv:
.LFB6222:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	cmpb	$0, 1048(%rdi)
	movq	%rdi, %rbx
	je	.L108
	movl	128(%rdi), %eax
	movl	%eax, 116(%rdi)
.L109:
	movq	%rbx, %rdi
	call	_Z14savePlayerDataR8halvoria@PLT
	movq	%rbx, %rdi
	call	_Z21savePlayerDataToCloudR8halvoria@PLT
	movq	%rbx, %rdi
	call	_ZN8halvoria9loadLevelEv@PLT
	movb	$1, 152(%rbx)
	movb	$1, 164(%rbx)
	movq	$0, 172(%rbx)
	movl	$0x00000000, 180(%rbx)
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L108:
	.cfi_restore_state
	movl	116(%rdi), %eax
	movq	328(%rdi), %rcx
	leal	1(%rax), %edx
	movq	320(%rdi), %rax
	movl	%edx, 116(%rdi)
	cmpq	%rax, %rcx
	jne	.L112
	jmp	.L109
	.p2align 4,,10
	.p2align 3
.L114:
	movl	116(%rbx), %edx
.L112:
	cmpl	(%rax), %edx
	jne	.L111
	movl	%edx, 120(%rbx)
	movl	$104, 116(%rbx)
.L111:
	addq	$4, %rax
	cmpq	%rcx, %rax
	jne	.L114
	jmp	.L109
	.cfi_endproc
.LFE6222:
	.size	_ZN8halvoria11changeLevelEv, .-_ZN8halvoria11changeLevelEv
	.align 2
	.p2align 4
	.globl	_ZN8halvoria12glideOldDotsEv
	.type	_ZN8halvoria12glideOldDotsEv, @function
_ZN8halvoria12glideOldDotsEv:
.LFB6223:
	.cfi_startproc
	movq	248(%rdi), %rcx
	cmpq	%rcx, 256(%rdi)
	je	.L116
	movq	280(%rdi), %rdx
	movq	272(%rdi), %rax
	cmpq	%rdx, %rax
	je	.L116
	movq	16(%rcx), %rsi
	movl	24(%rcx), %ecx
	pxor	%xmm5, %xmm5
	pxor	%xmm9, %xmm9
	movss	.LC5(%rip), %xmm8
	movq	%rsi, -12(%rsp)
	movl	48(%rdi), %esi
	movss	-12(%rsp), %xmm7
	movss	-8(%rsp), %xmm6
	movl	%ecx, -4(%rsp)
	leal	1(%rsi), %ecx
	cvtsi2sdl	%ecx, %xmm5
	mulsd	.LC4(%rip), %xmm5
	cvtss2sd	%xmm7, %xmm9
	movapd	%xmm9, %xmm10
	subsd	%xmm5, %xmm10
	.p2align 4,,10
	.p2align 3
.L123:
	movss	16(%rax), %xmm1
	pxor	%xmm0, %xmm0
	movss	20(%rax), %xmm4
	cvtss2sd	%xmm1, %xmm0
	comisd	%xmm0, %xmm10
	ja	.L119
	movapd	%xmm9, %xmm2
	addsd	%xmm5, %xmm2
	comisd	%xmm2, %xmm0
	ja	.L119
	pxor	%xmm0, %xmm0
	pxor	%xmm2, %xmm2
	cvtss2sd	%xmm6, %xmm0
	movapd	%xmm0, %xmm3
	cvtss2sd	%xmm4, %xmm2
	subsd	%xmm5, %xmm3
	comisd	%xmm2, %xmm3
	ja	.L119
	addsd	%xmm5, %xmm0
	comisd	%xmm0, %xmm2
	jbe	.L125
	.p2align 4,,10
	.p2align 3
.L119:
	movss	168(%rdi), %xmm0
	movaps	%xmm8, %xmm2
	movaps	%xmm7, %xmm3
	subss	%xmm0, %xmm2
	mulss	%xmm0, %xmm3
	mulss	%xmm6, %xmm0
	mulss	%xmm2, %xmm1
	mulss	%xmm4, %xmm2
	addss	%xmm1, %xmm3
	addss	%xmm2, %xmm0
	movss	%xmm3, 16(%rax)
	movss	%xmm0, 20(%rax)
.L122:
	addq	$132, %rax
	cmpq	%rax, %rdx
	jne	.L123
	ret
	.p2align 4,,10
	.p2align 3
.L125:
	movb	$0, 164(%rdi)
	jmp	.L122
	.p2align 4,,10
	.p2align 3
.L116:
	movb	$0, 164(%rdi)
	ret
	.cfi_endproc
.LFE6223:
	.size	_ZN8halvoria12glideOldDotsEv, .-_ZN8halvoria12glideOldDotsEv
	.align 2
	.p2align 4
	.globl	_ZN8halvoria11fadeInLevelEv
	.type	_ZN8halvoria11fadeInLevelEv, @function
_ZN8halvoria11fadeInLevelEv:
.LFB6224:
	.cfi_startproc
	movss	148(%rdi), %xmm0
	addss	156(%rdi), %xmm0
	movss	.LC1(%rip), %xmm1
	comiss	%xmm0, %xmm1
	jnb	.L133
	movb	$0, 152(%rdi)
	movq	272(%rdi), %rax
	movl	$2, 192(%rdi)
	movss	%xmm1, 148(%rdi)
	cmpq	280(%rdi), %rax
	je	.L126
	movq	%rax, 280(%rdi)
.L126:
	ret
	.p2align 4,,10
	.p2align 3
.L133:
	movss	%xmm0, 148(%rdi)
	ret
	.cfi_endproc
.LFE6224:
	.size	_ZN8halvoria11fadeInLevelEv, .-_ZN8halvoria11fadeInLevelEv
	.section	.rodata._ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_.str1.1,"aMS",@progbits,1
.LC6:
	.string	"vector::_M_realloc_insert"
	.section	.text._ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_,"axG",@progbits,_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_
	.type	_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_, @function
_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_:
.LFB6993:
	.cfi_startproc
	movabsq	$-8198552921648689607, %rcx
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$40, %rsp
	.cfi_def_cfa_offset 96
	movq	8(%rdi), %r14
	movq	(%rdi), %rbp
	movq	%r14, %rax
	subq	%rbp, %rax
	sarq	$2, %rax
	imulq	%rcx, %rax
	movabsq	$256204778801521550, %rcx
	cmpq	%rcx, %rax
	je	.L153
	cmpq	%r14, %rbp
	movl	$1, %ecx
	movq	%rsi, %rbx
	movq	%rdi, %r13
	cmovne	%rax, %rcx
	addq	%rcx, %rax
	setc	%cl
	subq	%rbp, %rsi
	movzbl	%cl, %ecx
	testq	%rcx, %rcx
	jne	.L146
	testq	%rax, %rax
	jne	.L154
	movq	$0, 8(%rsp)
	movl	$36, %r12d
	xorl	%r15d, %r15d
.L140:
	movdqu	(%rdx), %xmm2
	movdqu	16(%rdx), %xmm3
	movl	32(%rdx), %eax
	movups	%xmm2, (%r15,%rsi)
	movl	%eax, 32(%r15,%rsi)
	movups	%xmm3, 16(%r15,%rsi)
	cmpq	%rbp, %rbx
	je	.L141
	movq	%r15, %rdx
	movq	%rbp, %rax
	.p2align 4,,10
	.p2align 3
.L142:
	movdqu	(%rax), %xmm0
	movl	32(%rax), %ecx
	addq	$36, %rax
	addq	$36, %rdx
	movdqu	-20(%rax), %xmm1
	movups	%xmm0, -36(%rdx)
	movups	%xmm1, -20(%rdx)
	movl	%ecx, -4(%rdx)
	cmpq	%rbx, %rax
	jne	.L142
	leaq	-36(%rbx), %rax
	subq	%rbp, %rax
	shrq	$2, %rax
	leaq	72(%r15,%rax,4), %r12
.L141:
	cmpq	%r14, %rbx
	je	.L143
	subq	%rbx, %r14
	movq	%r12, %rdi
	movq	%rbx, %rsi
	leaq	-36(%r14), %rax
	shrq	$2, %rax
	leaq	36(,%rax,4), %r14
	movq	%r14, %rdx
	addq	%r14, %r12
	call	memcpy@PLT
.L143:
	testq	%rbp, %rbp
	je	.L144
	movq	16(%r13), %rsi
	movq	%rbp, %rdi
	subq	%rbp, %rsi
	call	_ZdlPvm@PLT
.L144:
	movq	8(%rsp), %rax
	movq	%r15, 0(%r13)
	movq	%r12, 8(%r13)
	movq	%rax, 16(%r13)
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L146:
	.cfi_restore_state
	movabsq	$9223372036854775800, %r12
.L139:
	movq	%r12, %rdi
	movq	%rdx, 24(%rsp)
	movq	%rsi, 16(%rsp)
	call	_Znwm@PLT
	movq	16(%rsp), %rsi
	movq	24(%rsp), %rdx
	movq	%rax, %r15
	leaq	(%rax,%r12), %rax
	movq	%rax, 8(%rsp)
	leaq	36(%r15), %r12
	jmp	.L140
.L154:
	movabsq	$256204778801521550, %rcx
	cmpq	%rcx, %rax
	cmova	%rcx, %rax
	leaq	(%rax,%rax,8), %r12
	salq	$2, %r12
	jmp	.L139
.L153:
	leaq	.LC6(%rip), %rdi
	call	_ZSt20__throw_length_errorPKc@PLT
	.cfi_endproc
.LFE6993:
	.size	_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_, .-_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_
	.section	.text.unlikely,"ax",@progbits
	.align 2
.LCOLDB8:
	.text
.LHOTB8:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria18advanceFadingRingsEv
	.type	_ZN8halvoria18advanceFadingRingsEv, @function
_ZN8halvoria18advanceFadingRingsEv:
.LFB6180:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6180
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	movq	%rdi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	subq	$40, %rsp
	.cfi_def_cfa_offset 80
	movq	224(%rdi), %rbx
	movq	232(%rdi), %rbp
	movl	48(%rdi), %eax
	cmpq	%rbx, %rbp
	je	.L165
	leal	1(%rax), %r13d
	.p2align 4,,10
	.p2align 3
.L158:
	movl	28(%rbx), %eax
	leal	-25(%rax), %r8d
	movl	%r8d, 28(%rbx)
	testl	%r8d, %r8d
	jle	.L157
	pxor	%xmm0, %xmm0
	movl	24(%rbx), %ecx
	movl	20(%rbx), %edx
	cvtsi2ssl	%r13d, %xmm0
	mulss	32(%rbx), %xmm0
	movl	16(%rbx), %esi
	addss	12(%rbx), %xmm0
	movq	848(%r12), %rdi
	movss	%xmm0, 12(%rbx)
.LEHB0:
	call	_ZN19SpriteBatchRenderer8setColorEiiii@PLT
	movss	(%rbx), %xmm0
	movss	12(%rbx), %xmm3
	xorl	%edx, %edx
	movss	4(%rbx), %xmm1
	movl	$-1, %ecx
	pxor	%xmm2, %xmm2
	movq	848(%r12), %rdi
	cvttss2sil	144(%r12), %esi
	call	_ZN19SpriteBatchRenderer9addCircleEffffibi@PLT
.LEHE0:
.L157:
	addq	$36, %rbx
	cmpq	%rbx, %rbp
	jne	.L158
	movq	232(%r12), %rbx
	pxor	%xmm0, %xmm0
	xorl	%esi, %esi
	xorl	%eax, %eax
	movq	224(%r12), %rbp
	movaps	%xmm0, (%rsp)
	movq	$0, 16(%rsp)
	cmpq	%rbx, %rbp
	jne	.L161
	jmp	.L166
	.p2align 4,,10
	.p2align 3
.L159:
	addq	$36, %rbp
	cmpq	%rbp, %rbx
	je	.L174
.L161:
	movl	28(%rbp), %edx
	testl	%edx, %edx
	js	.L159
	cmpq	%rax, %rsi
	je	.L160
	movdqu	0(%rbp), %xmm4
	addq	$36, %rax
	addq	$36, %rbp
	movups	%xmm4, -36(%rax)
	movdqu	-20(%rbp), %xmm5
	movups	%xmm5, -20(%rax)
	movl	-4(%rbp), %edx
	movl	%edx, -4(%rax)
	movq	%rax, 8(%rsp)
	cmpq	%rbp, %rbx
	jne	.L161
.L174:
	movq	224(%r12), %rbx
	movq	(%rsp), %rcx
.L156:
	movq	240(%r12), %rdx
	movq	%rcx, 224(%r12)
	movq	%rax, 232(%r12)
	movq	%rsi, 240(%r12)
	testq	%rbx, %rbx
	je	.L155
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	subq	%rbx, %rdx
	movq	%rbx, %rdi
	movq	%rdx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L160:
	.cfi_restore_state
	movq	%rsp, %rdi
	movq	%rbp, %rdx
.LEHB1:
	call	_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_
.LEHE1:
	movq	8(%rsp), %rax
	movq	16(%rsp), %rsi
	jmp	.L159
	.p2align 4,,10
	.p2align 3
.L155:
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L165:
	.cfi_restore_state
	xorl	%esi, %esi
	xorl	%eax, %eax
	xorl	%ecx, %ecx
	jmp	.L156
.L166:
	xorl	%ecx, %ecx
	jmp	.L156
.L167:
	movq	%rax, %rbx
	jmp	.L163
	.globl	__gxx_personality_v0
	.section	.gcc_except_table,"a",@progbits
.LLSDA6180:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE6180-.LLSDACSB6180
.LLSDACSB6180:
	.uleb128 .LEHB0-.LFB6180
	.uleb128 .LEHE0-.LEHB0
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB1-.LFB6180
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L167-.LFB6180
	.uleb128 0
.LLSDACSE6180:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC6180
	.type	_ZN8halvoria18advanceFadingRingsEv.cold, @function
_ZN8halvoria18advanceFadingRingsEv.cold:
.LFSB6180:
.L163:
	.cfi_def_cfa_offset 80
	.cfi_offset 3, -40
	.cfi_offset 6, -32
	.cfi_offset 12, -24
	.cfi_offset 13, -16
	movq	(%rsp), %rdi
	movq	16(%rsp), %rsi
	subq	%rdi, %rsi
	testq	%rdi, %rdi
	je	.L164
	call	_ZdlPvm@PLT
.L164:
	movq	%rbx, %rdi
.LEHB2:
	call	_Unwind_Resume@PLT
.LEHE2:
	.cfi_endproc
.LFE6180:
	.section	.gcc_except_table
.LLSDAC6180:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC6180-.LLSDACSBC6180
.LLSDACSBC6180:
	.uleb128 .LEHB2-.LCOLDB8
	.uleb128 .LEHE2-.LEHB2
	.uleb128 0
	.uleb128 0
.LLSDACSEC6180:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria18advanceFadingRingsEv, .-_ZN8halvoria18advanceFadingRingsEv
	.section	.text.unlikely
	.size	_ZN8halvoria18advanceFadingRingsEv.cold, .-_ZN8halvoria18advanceFadingRingsEv.cold
.LCOLDE8:
	.text
.LHOTE8:
	.section	.text._ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,"axG",@progbits,_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,comdat
	.p2align 4
	.weak	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
	.type	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_, @function
_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_:
.LFB6727:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6727
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	leaq	24+_ZTVNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rax
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	movq	%rax, %xmm0
	leaq	16+_ZTVSt9basic_iosIcSt11char_traitsIcEE(%rip), %r14
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	movdqa	%xmm0, %xmm1
	movdqa	%xmm0, %xmm2
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$440, %rsp
	.cfi_def_cfa_offset 496
	leaq	160(%rsp), %r12
	leaq	48(%rsp), %r15
	movq	%rsi, 40(%rsp)
	movhps	.LC9(%rip), %xmm1
	movhps	.LC10(%rip), %xmm2
	movq	%r12, %rdi
	movq	%r15, 32(%rsp)
	movaps	%xmm1, (%rsp)
	movaps	%xmm2, 16(%rsp)
	call	_ZNSt8ios_baseC2Ev@PLT
	movq	8+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rbp
	xorl	%eax, %eax
	xorl	%esi, %esi
	pxor	%xmm0, %xmm0
	movw	%ax, 384(%rsp)
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movups	%xmm0, 392(%rsp)
	movups	%xmm0, 408(%rsp)
	movq	-24(%rbp), %rdi
	movq	%r14, 160(%rsp)
	addq	%r15, %rdi
	movq	%rbp, 48(%rsp)
	movq	$0, 376(%rsp)
	movq	%rax, (%rdi)
.LEHB3:
	call	_ZNSt9basic_iosIcSt11char_traitsIcEE4initEPSt15basic_streambufIcS1_E@PLT
.LEHE3:
	leaq	112(%rsp), %rax
	movdqa	16(%rsp), %xmm2
	pxor	%xmm0, %xmm0
	leaq	64+_ZTVNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %r15
	movq	%rax, %rdi
	movq	%rax, 16(%rsp)
	leaq	144(%rsp), %r13
	movq	%r15, 160(%rsp)
	movaps	%xmm2, 48(%rsp)
	movaps	%xmm0, 64(%rsp)
	movaps	%xmm0, 80(%rsp)
	movaps	%xmm0, 96(%rsp)
	call	_ZNSt6localeC1Ev@PLT
	leaq	16+_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movq	%r12, %rdi
	leaq	56(%rsp), %rsi
	movq	%rax, 56(%rsp)
	movl	$16, 120(%rsp)
	movq	%r13, 128(%rsp)
	movq	$0, 136(%rsp)
	movb	$0, 144(%rsp)
.LEHB4:
	call	_ZNSt9basic_iosIcSt11char_traitsIcEE4initEPSt15basic_streambufIcS1_E@PLT
.LEHE4:
	movq	40(%rsp), %rax
	movq	32(%rsp), %rdi
	movl	(%rax), %esi
.LEHB5:
	call	_ZNSolsEi@PLT
.LEHE5:
	leaq	16(%rbx), %rax
	movq	$0, 8(%rbx)
	movq	%rax, (%rbx)
	movq	96(%rsp), %rax
	movb	$0, 16(%rbx)
	testq	%rax, %rax
	je	.L180
	movq	80(%rsp), %r8
	testq	%r8, %r8
	je	.L192
	cmpq	%rax, %r8
	jb	.L192
.L181:
	movq	88(%rsp), %rcx
	xorl	%edx, %edx
	xorl	%esi, %esi
	movq	%rbx, %rdi
	subq	%rcx, %r8
.LEHB6:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.L185:
	movdqa	(%rsp), %xmm3
	movq	128(%rsp), %rdi
	movq	%r15, 160(%rsp)
	movaps	%xmm3, 48(%rsp)
	cmpq	%r13, %rdi
	je	.L184
	movq	144(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L184:
	movq	16(%rsp), %rdi
	leaq	16+_ZTVSt15basic_streambufIcSt11char_traitsIcEE(%rip), %rax
	movq	%rax, 56(%rsp)
	call	_ZNSt6localeD1Ev@PLT
	movq	-24(%rbp), %rax
	movq	%r12, %rdi
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rdx
	movq	%rbp, 48(%rsp)
	movq	%rdx, 48(%rsp,%rax)
	movq	%r14, 160(%rsp)
	call	_ZNSt8ios_baseD2Ev@PLT
	addq	$440, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L192:
	.cfi_restore_state
	movq	%rax, %r8
	jmp	.L181
	.p2align 4,,10
	.p2align 3
.L180:
	leaq	128(%rsp), %rsi
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_assignERKS4_@PLT
.LEHE6:
	jmp	.L185
.L188:
	movq	%rax, %rbp
	jmp	.L187
.L190:
	movq	%rax, %rbx
	jmp	.L177
.L186:
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L187:
	movq	32(%rsp), %rdi
	call	_ZNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEED1Ev@PLT
	movq	%rbp, %rdi
.LEHB7:
	call	_Unwind_Resume@PLT
.L177:
	movq	128(%rsp), %rdi
	leaq	16+_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movq	%rax, 56(%rsp)
	cmpq	%r13, %rdi
	je	.L178
	movq	144(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L178:
	movq	16(%rsp), %rdi
	leaq	16+_ZTVSt15basic_streambufIcSt11char_traitsIcEE(%rip), %rax
	movq	%rax, 56(%rsp)
	call	_ZNSt6localeD1Ev@PLT
	movq	-24(%rbp), %rax
	movq	%rbp, 48(%rsp)
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rdx
	movq	%rdx, 48(%rsp,%rax)
.L179:
	movq	%r12, %rdi
	movq	%r14, 160(%rsp)
	call	_ZNSt8ios_baseD2Ev@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE7:
.L189:
	movq	%rax, %rbx
	jmp	.L179
.L191:
	movq	%rax, %rbp
	jmp	.L186
	.cfi_endproc
.LFE6727:
	.section	.gcc_except_table
.LLSDA6727:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE6727-.LLSDACSB6727
.LLSDACSB6727:
	.uleb128 .LEHB3-.LFB6727
	.uleb128 .LEHE3-.LEHB3
	.uleb128 .L189-.LFB6727
	.uleb128 0
	.uleb128 .LEHB4-.LFB6727
	.uleb128 .LEHE4-.LEHB4
	.uleb128 .L190-.LFB6727
	.uleb128 0
	.uleb128 .LEHB5-.LFB6727
	.uleb128 .LEHE5-.LEHB5
	.uleb128 .L188-.LFB6727
	.uleb128 0
	.uleb128 .LEHB6-.LFB6727
	.uleb128 .LEHE6-.LEHB6
	.uleb128 .L191-.LFB6727
	.uleb128 0
	.uleb128 .LEHB7-.LFB6727
	.uleb128 .LEHE7-.LEHB7
	.uleb128 0
	.uleb128 0
.LLSDACSE6727:
	.section	.text._ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,"axG",@progbits,_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_,comdat
	.size	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_, .-_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
	.section	.rodata.str1.1
.LC11:
	.string	"win"
	.section	.text.unlikely
	.align 2
.LCOLDB13:
	.text
.LHOTB13:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria21reportWinAchievementsEv
	.type	_ZN8halvoria21reportWinAchievementsEv, @function
_ZN8halvoria21reportWinAchievementsEv:
.LFB6205:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6205
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$88, %rsp
	.cfi_def_cfa_offset 144
	movq	352(%rdi), %r12
	movq	344(%rdi), %rbx
	cmpq	%rbx, %r12
	je	.L199
	leaq	116(%rdi), %rax
	movq	%rdi, %rbp
	leaq	16(%rsp), %r14
	movq	%rax, (%rsp)
	jmp	.L208
	.p2align 4,,10
	.p2align 3
.L201:
	addq	$4, %rbx
	cmpq	%rbx, %r12
	je	.L199
.L208:
	movl	(%rbx), %eax
	cmpl	%eax, 116(%rbp)
	jne	.L201
	movq	(%rsp), %rsi
	movq	%r14, %rdi
.LEHB8:
	call	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
.LEHE8:
	movl	$3, %r8d
	xorl	%edx, %edx
	xorl	%esi, %esi
	leaq	.LC11(%rip), %rcx
	movq	%r14, %rdi
.LEHB9:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE9:
	leaq	64(%rsp), %r13
	leaq	16(%rax), %rcx
	movq	%rax, %r15
	movq	%r13, 48(%rsp)
	movq	(%rax), %rdx
	movq	8(%rax), %rax
	cmpq	%rcx, %rdx
	je	.L217
	movq	%rdx, 48(%rsp)
	movq	16(%r15), %rdx
	movq	%rdx, 64(%rsp)
.L204:
	movq	%rcx, (%r15)
	movss	.LC12(%rip), %xmm0
	movq	$0, 8(%r15)
	movb	$0, 16(%r15)
	leaq	48(%rsp), %r15
	movq	%r15, %rdi
	movq	%rax, 56(%rsp)
.LEHB10:
	call	_Z17reportAchievementfRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE10:
	movq	48(%rsp), %rdi
	cmpq	%r13, %rdi
	je	.L206
	movq	64(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L206:
	movq	16(%rsp), %rdi
	leaq	32(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L201
	movq	32(%rsp), %rax
	addq	$4, %rbx
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	cmpq	%rbx, %r12
	jne	.L208
.L199:
	addq	$88, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L217:
	.cfi_restore_state
	movq	%rax, %rdx
	addq	$1, %rdx
	je	.L204
	movq	%rcx, %rsi
	movq	%r13, %rdi
	movq	%rcx, 8(%rsp)
	call	memcpy@PLT
	movq	8(%r15), %rax
	movq	8(%rsp), %rcx
	jmp	.L204
.L212:
	movq	%rax, %rbx
	jmp	.L211
.L213:
	movq	%rax, %rbx
	jmp	.L210
	.section	.gcc_except_table
.LLSDA6205:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE6205-.LLSDACSB6205
.LLSDACSB6205:
	.uleb128 .LEHB8-.LFB6205
	.uleb128 .LEHE8-.LEHB8
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB9-.LFB6205
	.uleb128 .LEHE9-.LEHB9
	.uleb128 .L212-.LFB6205
	.uleb128 0
	.uleb128 .LEHB10-.LFB6205
	.uleb128 .LEHE10-.LEHB10
	.uleb128 .L213-.LFB6205
	.uleb128 0
.LLSDACSE6205:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC6205
	.type	_ZN8halvoria21reportWinAchievementsEv.cold, @function
_ZN8halvoria21reportWinAchievementsEv.cold:
.LFSB6205:
.L210:
	.cfi_def_cfa_offset 144
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%r15, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L211:
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB11:
	call	_Unwind_Resume@PLT
.LEHE11:
	.cfi_endproc
.LFE6205:
	.section	.gcc_except_table
.LLSDAC6205:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC6205-.LLSDACSBC6205
.LLSDACSBC6205:
	.uleb128 .LEHB11-.LCOLDB13
	.uleb128 .LEHE11-.LEHB11
	.uleb128 0
	.uleb128 0
.LLSDACSEC6205:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria21reportWinAchievementsEv, .-_ZN8halvoria21reportWinAchievementsEv
	.section	.text.unlikely
	.size	_ZN8halvoria21reportWinAchievementsEv.cold, .-_ZN8halvoria21reportWinAchievementsEv.cold
.LCOLDE13:
	.text
.LHOTE13:
	.section	.text._ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_,"axG",@progbits,_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_
	.type	_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_, @function
_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_:
.LFB7157:
	.cfi_startproc
	movabsq	$-8198552921648689607, %rcx
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$40, %rsp
	.cfi_def_cfa_offset 96
	movq	8(%rdi), %r14
	movq	(%rdi), %rbp
	movq	%r14, %rax
	subq	%rbp, %rax
	sarq	$2, %rax
	imulq	%rcx, %rax
	movabsq	$256204778801521550, %rcx
	cmpq	%rcx, %rax
	je	.L237
	cmpq	%r14, %rbp
	movl	$1, %ecx
	movq	%rsi, %rbx
	movq	%rdi, %r13
	cmovne	%rax, %rcx
	addq	%rcx, %rax
	setc	%cl
	subq	%rbp, %rsi
	movzbl	%cl, %ecx
	testq	%rcx, %rcx
	jne	.L230
	testq	%rax, %rax
	jne	.L238
	movq	$0, 8(%rsp)
	movl	$36, %r12d
	xorl	%r15d, %r15d
.L224:
	movdqu	(%rdx), %xmm2
	movdqu	16(%rdx), %xmm3
	movl	32(%rdx), %eax
	movups	%xmm2, (%r15,%rsi)
	movl	%eax, 32(%r15,%rsi)
	movups	%xmm3, 16(%r15,%rsi)
	cmpq	%rbp, %rbx
	je	.L225
	movq	%r15, %rdx
	movq	%rbp, %rax
	.p2align 4,,10
	.p2align 3
.L226:
	movdqu	(%rax), %xmm0
	movl	32(%rax), %ecx
	addq	$36, %rax
	addq	$36, %rdx
	movdqu	-20(%rax), %xmm1
	movups	%xmm0, -36(%rdx)
	movups	%xmm1, -20(%rdx)
	movl	%ecx, -4(%rdx)
	cmpq	%rbx, %rax
	jne	.L226
	leaq	-36(%rbx), %rax
	subq	%rbp, %rax
	shrq	$2, %rax
	leaq	72(%r15,%rax,4), %r12
.L225:
	cmpq	%r14, %rbx
	je	.L227
	subq	%rbx, %r14
	movq	%r12, %rdi
	movq	%rbx, %rsi
	leaq	-36(%r14), %rax
	shrq	$2, %rax
	leaq	36(,%rax,4), %r14
	movq	%r14, %rdx
	addq	%r14, %r12
	call	memcpy@PLT
.L227:
	testq	%rbp, %rbp
	je	.L228
	movq	16(%r13), %rsi
	movq	%rbp, %rdi
	subq	%rbp, %rsi
	call	_ZdlPvm@PLT
.L228:
	movq	8(%rsp), %rax
	movq	%r15, 0(%r13)
	movq	%r12, 8(%r13)
	movq	%rax, 16(%r13)
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L230:
	.cfi_restore_state
	movabsq	$9223372036854775800, %r12
.L223:
	movq	%r12, %rdi
	movq	%rdx, 24(%rsp)
	movq	%rsi, 16(%rsp)
	call	_Znwm@PLT
	movq	16(%rsp), %rsi
	movq	24(%rsp), %rdx
	movq	%rax, %r15
	leaq	(%rax,%r12), %rax
	movq	%rax, 8(%rsp)
	leaq	36(%r15), %r12
	jmp	.L224
.L238:
	movabsq	$256204778801521550, %rcx
	cmpq	%rcx, %rax
	cmova	%rcx, %rax
	leaq	(%rax,%rax,8), %r12
	salq	$2, %r12
	jmp	.L223
.L237:
	leaq	.LC6(%rip), %rdi
	call	_ZSt20__throw_length_errorPKc@PLT
	.cfi_endproc
.LFE7157:
	.size	_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_, .-_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_
	.text
	.align 2
	.p2align 4
	.globl	_ZN8halvoria11advanceToneER6button
	.type	_ZN8halvoria11advanceToneER6button, @function
_ZN8halvoria11advanceToneER6button:
.LFB6179:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rsi, %rbx
	subq	$48, %rsp
	.cfi_def_cfa_offset 80
	movl	120(%rsi), %eax
	movl	48(%rdi), %r12d
	cmpl	$3, %eax
	je	.L272
	movzbl	124(%rsi), %edx
	cmpl	$4, %eax
	je	.L244
.L245:
	testb	%dl, %dl
	je	.L239
	movzbl	53(%rbp), %eax
	movl	108(%rbp), %edi
	addl	$1, %r12d
	pxor	%xmm2, %xmm2
	movss	88(%rbx), %xmm0
	movss	.LC14(%rip), %xmm1
	addl	%r12d, %eax
	leal	100(%rdi), %edx
	imull	%edx, %eax
	mulss	%xmm0, %xmm1
	cvtsi2ssl	%eax, %xmm2
	comiss	%xmm1, %xmm2
	ja	.L273
.L251:
	leaq	_ZN12_GLOBAL__N_1L13tutorialStepsE(%rip), %rax
	movl	116(%rbp), %edx
	leaq	140(%rax), %rcx
	.p2align 4,,10
	.p2align 3
.L254:
	cmpl	(%rax), %edx
	je	.L253
	addq	$20, %rax
	cmpq	%rcx, %rax
	jne	.L254
	movss	184(%rbp), %xmm0
	addss	180(%rbp), %xmm0
	movss	%xmm0, 180(%rbp)
.L239:
	addq	$48, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L273:
	.cfi_restore_state
	pxor	%xmm1, %xmm1
	movl	100(%rbx), %ecx
	movl	96(%rbx), %edx
	cvtsi2ssl	%r12d, %xmm1
	mulss	104(%rbx), %xmm1
	movl	92(%rbx), %esi
	cvttss2sil	148(%rbp), %r8d
	movq	848(%rbp), %rdi
	addss	%xmm0, %xmm1
	movss	%xmm1, 88(%rbx)
	call	_ZN19SpriteBatchRenderer8setColorEiiii@PLT
	movss	16(%rbx), %xmm0
	xorl	%edx, %edx
	pxor	%xmm2, %xmm2
	movss	88(%rbx), %xmm3
	movss	20(%rbx), %xmm1
	movl	$-1, %ecx
	cvttss2sil	144(%rbp), %esi
	movq	848(%rbp), %rdi
	call	_ZN19SpriteBatchRenderer9addCircleEffffibi@PLT
	jmp	.L251
	.p2align 4,,10
	.p2align 3
.L253:
	cmpb	$0, 53(%rbp)
	je	.L274
	movss	16(%rax), %xmm0
.L256:
	movss	%xmm0, 184(%rbp)
	addss	180(%rbp), %xmm0
	movss	%xmm0, 180(%rbp)
	addq	$48, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L272:
	.cfi_restore_state
	cmpl	$1, 128(%rsi)
	jg	.L275
.L241:
	movb	$1, 124(%rbx)
	movl	$1, %edx
	movl	$0x00000000, 88(%rbx)
	movl	$4, 120(%rbx)
	movl	$0x00000000, 180(%rbp)
.L244:
	movss	112(%rbx), %xmm0
	movss	108(%rbx), %xmm1
	comiss	%xmm0, %xmm1
	jbe	.L246
	addss	116(%rbx), %xmm0
	movss	%xmm0, 112(%rbx)
.L246:
	comiss	%xmm1, %xmm0
	jb	.L245
	movl	$0x00000000, 112(%rbx)
	movl	$2, 120(%rbx)
	jmp	.L245
	.p2align 4,,10
	.p2align 3
.L274:
	cmpb	$0, 52(%rbp)
	jne	.L276
	movl	48(%rbp), %edx
	testl	%edx, %edx
	jne	.L258
	movss	4(%rax), %xmm0
	jmp	.L256
	.p2align 4,,10
	.p2align 3
.L275:
	movq	16(%rsi), %rax
	movss	104(%rsi), %xmm0
	movl	$255, 28(%rsp)
	movq	%rax, (%rsp)
	movl	24(%rsi), %eax
	movss	%xmm0, 32(%rsp)
	movl	%eax, 8(%rsp)
	movq	88(%rsi), %rax
	movq	%rax, 12(%rsp)
	movq	96(%rsi), %rax
	movq	232(%rdi), %rsi
	movq	%rax, 20(%rsp)
	cmpq	240(%rdi), %rsi
	je	.L242
	movdqa	(%rsp), %xmm4
	movdqa	16(%rsp), %xmm5
	addq	$36, %rsi
	movl	32(%rsp), %eax
	movups	%xmm4, -36(%rsi)
	movups	%xmm5, -20(%rsi)
	movl	%eax, -4(%rsi)
	movq	%rsi, 232(%rdi)
	jmp	.L241
	.p2align 4,,10
	.p2align 3
.L276:
	movss	12(%rax), %xmm0
	jmp	.L256
	.p2align 4,,10
	.p2align 3
.L258:
	movss	8(%rax), %xmm0
	jmp	.L256
.L242:
	movq	%rsp, %rdx
	leaq	224(%rdi), %rdi
	call	_ZNSt6vectorI13fadeOutCircleSaIS0_EE17_M_realloc_insertIJS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_
	jmp	.L241
	.cfi_endproc
.LFE6179:
	.size	_ZN8halvoria11advanceToneER6button, .-_ZN8halvoria11advanceToneER6button
	.align 2
	.p2align 4
	.globl	_ZN8halvoria12advanceRingsEv
	.type	_ZN8halvoria12advanceRingsEv, @function
_ZN8halvoria12advanceRingsEv:
.LFB6177:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	movl	$-1, %esi
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	848(%rdi), %rdi
	call	_ZN19SpriteBatchRenderer10clearLayerEi@PLT
	cmpl	$2, 192(%rbp)
	je	.L285
.L278:
	movq	200(%rbp), %rbx
	movq	208(%rbp), %r12
	cmpq	%rbx, %r12
	je	.L280
	.p2align 4,,10
	.p2align 3
.L281:
	movq	%rbx, %rsi
	movq	%rbp, %rdi
	addq	$132, %rbx
	call	_ZN8halvoria11advanceToneER6button
	cmpq	%rbx, %r12
	jne	.L281
.L280:
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	movq	%rbp, %rdi
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	jmp	_ZN8halvoria18advanceFadingRingsEv
	.p2align 4,,10
	.p2align 3
.L285:
	.cfi_restore_state
	movq	248(%rbp), %rbx
	movq	256(%rbp), %r12
	cmpq	%r12, %rbx
	je	.L278
	.p2align 4,,10
	.p2align 3
.L279:
	movq	%rbx, %rdi
	addq	$132, %rbx
	call	_Z9orbitStepR6button@PLT
	cmpq	%rbx, %r12
	jne	.L279
	jmp	.L278
	.cfi_endproc
.LFE6177:
	.size	_ZN8halvoria12advanceRingsEv, .-_ZN8halvoria12advanceRingsEv
	.section	.text._ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE24_M_get_insert_unique_posERS7_,"axG",@progbits,_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE24_M_get_insert_unique_posERS7_,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE24_M_get_insert_unique_posERS7_
	.type	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE24_M_get_insert_unique_posERS7_, @function
_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE24_M_get_insert_unique_posERS7_:
.LFB7430:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$40, %rsp
	.cfi_def_cfa_offset 96
	movq	16(%rdi), %r15
	movq	%rdi, 24(%rsp)
	movq	%rsi, 16(%rsp)
	testq	%r15, %r15
	je	.L313
	movq	16(%rsp), %rax
	movl	$2147483648, %ebp
	movq	(%rax), %rdx
	movq	8(%rax), %r14
	movq	%rdx, 8(%rsp)
	jmp	.L294
	.p2align 4,,10
	.p2align 3
.L292:
	movq	16(%r15), %rax
	movl	$1, %esi
	testq	%rax, %rax
	je	.L314
.L299:
	movq	%rax, %r15
.L294:
	movq	40(%r15), %r12
	movq	32(%r15), %r13
	cmpq	%r12, %r14
	movq	%r12, %rbx
	cmovbe	%r14, %rbx
	testq	%rbx, %rbx
	je	.L289
	movq	8(%rsp), %rdi
	movq	%rbx, %rdx
	movq	%r13, %rsi
	call	memcmp@PLT
	testl	%eax, %eax
	jne	.L290
.L289:
	movq	%r14, %rax
	subq	%r12, %rax
	cmpq	%rbp, %rax
	jge	.L291
	movabsq	$-2147483649, %rcx
	cmpq	%rcx, %rax
	jle	.L292
.L290:
	testl	%eax, %eax
	js	.L292
.L291:
	movq	24(%r15), %rax
	xorl	%esi, %esi
	testq	%rax, %rax
	jne	.L299
.L314:
	movq	%r15, %rbp
	testb	%sil, %sil
	jne	.L288
.L295:
	testq	%rbx, %rbx
	je	.L297
	movq	8(%rsp), %rsi
	movq	%rbx, %rdx
	movq	%r13, %rdi
	call	memcmp@PLT
	testl	%eax, %eax
	je	.L297
.L298:
	xorl	%edx, %edx
	testl	%eax, %eax
	cmovs	%rdx, %r15
	cmovns	%rdx, %rbp
.L296:
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%r15, %rax
	popq	%rbx
	.cfi_def_cfa_offset 48
	movq	%rbp, %rdx
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L297:
	.cfi_restore_state
	movq	%r12, %rcx
	subq	%r14, %rcx
	cmpq	$2147483647, %rcx
	jg	.L302
	cmpq	$-2147483648, %rcx
	jl	.L303
	movl	%ecx, %eax
	jmp	.L298
	.p2align 4,,10
	.p2align 3
.L313:
	leaq	8(%rdi), %r15
.L288:
	movq	24(%rsp), %rax
	cmpq	%r15, 24(%rax)
	je	.L301
	movq	%r15, %rdi
	movq	%r15, %rbp
	call	_ZSt18_Rb_tree_decrementPSt18_Rb_tree_node_base@PLT
	movq	16(%rsp), %rdx
	movq	40(%rax), %r12
	movq	32(%rax), %r13
	movq	%rax, %r15
	movq	8(%rdx), %r14
	movq	(%rdx), %rcx
	movq	%r12, %rbx
	cmpq	%r12, %r14
	movq	%rcx, 8(%rsp)
	cmovbe	%r14, %rbx
	jmp	.L295
	.p2align 4,,10
	.p2align 3
.L301:
	movq	%r15, %rbp
	xorl	%r15d, %r15d
	jmp	.L296
	.p2align 4,,10
	.p2align 3
.L302:
	xorl	%ebp, %ebp
	jmp	.L296
.L303:
	xorl	%r15d, %r15d
	jmp	.L296
	.cfi_endproc
.LFE7430:
	.size	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE24_M_get_insert_unique_posERS7_, .-_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE24_M_get_insert_unique_posERS7_
	.section	.text._ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE29_M_get_insert_hint_unique_posESt23_Rb_tree_const_iteratorIS8_ERS7_,"axG",@progbits,_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE29_M_get_insert_hint_unique_posESt23_Rb_tree_const_iteratorIS8_ERS7_,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE29_M_get_insert_hint_unique_posESt23_Rb_tree_const_iteratorIS8_ERS7_
	.type	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE29_M_get_insert_hint_unique_posESt23_Rb_tree_const_iteratorIS8_ERS7_, @function
_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE29_M_get_insert_hint_unique_posESt23_Rb_tree_const_iteratorIS8_ERS7_:
.LFB7336:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	leaq	8(%rdi), %rax
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	movq	%rdx, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$24, %rsp
	.cfi_def_cfa_offset 80
	cmpq	%rax, %rsi
	je	.L360
	movq	8(%rdx), %r13
	movq	40(%rsi), %r14
	movq	%rsi, %rbx
	movq	(%rdx), %r15
	movq	32(%rsi), %rcx
	cmpq	%r14, %r13
	movq	%r14, %rdx
	cmovbe	%r13, %rdx
	testq	%rdx, %rdx
	je	.L322
	movq	%rcx, %rsi
	movq	%r15, %rdi
	movq	%rdx, 8(%rsp)
	movq	%rcx, (%rsp)
	call	memcmp@PLT
	movq	(%rsp), %rcx
	movq	8(%rsp), %rdx
	testl	%eax, %eax
	jne	.L358
	movq	%r13, %rax
	subq	%r14, %rax
	cmpq	$2147483647, %rax
	jg	.L327
	cmpq	$-2147483648, %rax
	jl	.L325
	testl	%eax, %eax
.L358:
	js	.L325
.L327:
	movq	%r15, %rsi
	movq	%rcx, %rdi
	call	memcmp@PLT
	testl	%eax, %eax
	jne	.L333
.L326:
	movq	%r14, %rax
	subq	%r13, %rax
	cmpq	$2147483647, %rax
	jg	.L334
	cmpq	$-2147483648, %rax
	jl	.L335
.L333:
	testl	%eax, %eax
	js	.L335
.L334:
	movq	%rbx, %rax
	xorl	%edx, %edx
.L349:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L322:
	.cfi_restore_state
	movq	%r13, %rax
	subq	%r14, %rax
	cmpq	$2147483647, %rax
	jg	.L326
	cmpq	$-2147483648, %rax
	jl	.L325
	testl	%eax, %eax
	jns	.L326
.L325:
	movq	%rbx, %rax
	movq	%rbx, %rdx
	cmpq	%rbx, 24(%rbp)
	je	.L349
	movq	%rbx, %rdi
	call	_ZSt18_Rb_tree_decrementPSt18_Rb_tree_node_base@PLT
	movq	%r13, %rdx
	movq	40(%rax), %r14
	movq	32(%rax), %rdi
	movq	%rax, %rcx
	cmpq	%r13, %r14
	cmovbe	%r14, %rdx
	testq	%rdx, %rdx
	je	.L329
	movq	%r15, %rsi
	movq	%rax, (%rsp)
	call	memcmp@PLT
	movq	(%rsp), %rcx
	testl	%eax, %eax
	jne	.L330
.L329:
	subq	%r13, %r14
	cmpq	$2147483647, %r14
	jg	.L317
	cmpq	$-2147483648, %r14
	jl	.L331
	movl	%r14d, %eax
.L330:
	testl	%eax, %eax
	jns	.L317
.L331:
	xorl	%eax, %eax
	cmpq	$0, 24(%rcx)
	cmovne	%rbx, %rax
	cmove	%rcx, %rbx
	movq	%rbx, %rdx
	jmp	.L349
	.p2align 4,,10
	.p2align 3
.L360:
	cmpq	$0, 40(%rdi)
	je	.L317
	movq	32(%rdi), %rbx
	movq	8(%rdx), %r14
	movq	(%rdx), %rsi
	movq	40(%rbx), %r13
	movq	%r14, %rdx
	movq	32(%rbx), %rdi
	cmpq	%r14, %r13
	cmovbe	%r13, %rdx
	testq	%rdx, %rdx
	je	.L318
	call	memcmp@PLT
	testl	%eax, %eax
	jne	.L319
.L318:
	subq	%r14, %r13
	cmpq	$2147483647, %r13
	jg	.L317
	cmpq	$-2147483648, %r13
	jl	.L359
	movl	%r13d, %eax
.L319:
	testl	%eax, %eax
	jns	.L317
.L359:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%rbx, %rdx
	xorl	%eax, %eax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L335:
	.cfi_restore_state
	cmpq	%rbx, 32(%rbp)
	je	.L359
	movq	%rbx, %rdi
	call	_ZSt18_Rb_tree_incrementPSt18_Rb_tree_node_base@PLT
	movq	%r13, %rdx
	movq	40(%rax), %rcx
	movq	32(%rax), %rsi
	movq	%rax, %r14
	cmpq	%r13, %rcx
	cmovbe	%rcx, %rdx
	testq	%rdx, %rdx
	je	.L337
	movq	%r15, %rdi
	movq	%rcx, (%rsp)
	call	memcmp@PLT
	movq	(%rsp), %rcx
	testl	%eax, %eax
	jne	.L338
.L337:
	movq	%r13, %rax
	subq	%rcx, %rax
	cmpq	$2147483647, %rax
	jg	.L317
	cmpq	$-2147483648, %rax
	jl	.L339
.L338:
	testl	%eax, %eax
	js	.L339
.L317:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	movq	%r12, %rsi
	movq	%rbp, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	jmp	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE24_M_get_insert_unique_posERS7_
	.p2align 4,,10
	.p2align 3
.L339:
	.cfi_restore_state
	xorl	%eax, %eax
	cmpq	$0, 24(%rbx)
	cmovne	%r14, %rbx
	cmovne	%r14, %rax
	movq	%rbx, %rdx
	jmp	.L349
	.cfi_endproc
.LFE7336:
	.size	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE29_M_get_insert_hint_unique_posESt23_Rb_tree_const_iteratorIS8_ERS7_, .-_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE29_M_get_insert_hint_unique_posESt23_Rb_tree_const_iteratorIS8_ERS7_
	.section	.rodata.str1.1
.LC15:
	.string	"Level"
.LC16:
	.string	"BeatLevel"
	.section	.text.unlikely
	.align 2
.LCOLDB17:
	.text
.LHOTB17:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria8winLevelEv
	.type	_ZN8halvoria8winLevelEv, @function
_ZN8halvoria8winLevelEv:
.LFB6193:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6193
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	movq	%rdi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$232, %rsp
	.cfi_def_cfa_offset 288
.LEHB12:
	call	_ZN8halvoria21reportWinAchievementsEv
	leaq	48(%rsp), %rdi
	leaq	116(%r12), %rsi
	movl	$3, 192(%r12)
	movq	%rdi, 40(%rsp)
	call	_ZN2tk8toStringIiEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKT_
.LEHE12:
	leaq	5+.LC15(%rip), %rdx
	leaq	176(%rsp), %rax
	leaq	160(%rsp), %rdi
	leaq	-5(%rdx), %rsi
	movq	%rax, 24(%rsp)
	movq	%rdi, 8(%rsp)
	movq	%rax, 160(%rsp)
.LEHB13:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE13:
	leaq	208(%rsp), %rax
	leaq	64(%rsp), %rcx
	movq	56(%rsp), %rbx
	movq	%rax, 16(%rsp)
	movq	%rax, 192(%rsp)
	movq	48(%rsp), %rax
	movq	%rcx, (%rsp)
	cmpq	%rcx, %rax
	je	.L412
	movq	%rax, 192(%rsp)
	movq	64(%rsp), %rax
	movq	%rax, 208(%rsp)
.L363:
	movq	(%rsp), %rax
	leaq	120(%rsp), %r14
	movq	8(%rsp), %rdx
	movq	%rbx, 200(%rsp)
	movq	%r14, %rsi
	movb	$0, 64(%rsp)
	movq	%rax, 48(%rsp)
	leaq	112(%rsp), %rax
	movq	%rax, %rdi
	movq	$0, 56(%rsp)
	movl	$0, 120(%rsp)
	movq	$0, 128(%rsp)
	movq	%rax, 32(%rsp)
	movq	%r14, 136(%rsp)
	movq	%r14, 144(%rsp)
	movq	$0, 152(%rsp)
	call	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE29_M_get_insert_hint_unique_posESt23_Rb_tree_const_iteratorIS8_ERS7_
	movq	%rdx, %r13
	testq	%rdx, %rdx
	je	.L364
	cmpq	%r14, %rdx
	sete	%bpl
	testq	%rax, %rax
	setne	%al
	orb	%al, %bpl
	je	.L413
.L365:
	movl	$96, %edi
.LEHB14:
	call	_Znwm@PLT
.LEHE14:
	movq	%rax, %rbx
	leaq	32(%rax), %r15
	leaq	48(%rax), %rax
	movq	160(%rsp), %rsi
	movq	168(%rsp), %rdx
	movq	%rax, 32(%rbx)
	movq	%r15, %rdi
	addq	%rsi, %rdx
.LEHB15:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0
.LEHE15:
	leaq	80(%rbx), %rax
	movq	192(%rsp), %rsi
	movq	200(%rsp), %rdx
	leaq	64(%rbx), %rdi
	movq	%rax, 64(%rbx)
	addq	%rsi, %rdx
.LEHB16:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPcEEvT_S7_St20forward_iterator_tag.isra.0
.LEHE16:
	movzbl	%bpl, %edi
	movq	%r14, %rcx
	movq	%r13, %rdx
	movq	%rbx, %rsi
	call	_ZSt29_Rb_tree_insert_and_rebalancebPSt18_Rb_tree_node_baseS0_RS_@PLT
	addq	$1, 152(%rsp)
.L364:
	leaq	80(%rsp), %rbx
	leaq	9+.LC16(%rip), %rdx
	leaq	96(%rsp), %rbp
	leaq	-9(%rdx), %rsi
	movq	%rbx, %rdi
	movq	%rbp, 80(%rsp)
.LEHB17:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE17:
	movq	32(%rsp), %rsi
	movq	%rbx, %rdi
.LEHB18:
	call	_ZN8platform9Analytics8logEventERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKSt3mapIS6_S6_St4lessIS6_ESaISt4pairIS7_S6_EEE@PLT
.LEHE18:
	movq	80(%rsp), %rdi
	cmpq	%rbp, %rdi
	je	.L375
	movq	96(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L375:
	movq	128(%rsp), %rdi
	call	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE8_M_eraseEPSt13_Rb_tree_nodeIS8_E.isra.0
	movq	192(%rsp), %rdi
	movq	16(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L376
	movq	208(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L376:
	movq	160(%rsp), %rdi
	movq	24(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L377
	movq	176(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L377:
	movq	48(%rsp), %rdi
	movq	(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L378
	movq	64(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L378:
	movl	116(%r12), %eax
	cmpl	$104, %eax
	je	.L379
	movl	%eax, 120(%r12)
.L379:
	movq	208(%r12), %rbp
	movq	200(%r12), %rbx
	cmpq	%rbp, %rbx
	jne	.L382
	jmp	.L361
	.p2align 4,,10
	.p2align 3
.L381:
	addq	$132, %rbx
	cmpq	%rbx, %rbp
	je	.L361
.L382:
	movl	(%rbx), %eax
	subl	$1, %eax
	js	.L381
	movq	56(%r12), %rdi
	movq	64(%r12), %rdx
	subq	%rdi, %rdx
	sarq	$4, %rdx
	cmpl	%edx, %eax
	jge	.L381
	cltq
	addq	$132, %rbx
	salq	$4, %rax
	addq	%rax, %rdi
.LEHB19:
	call	_ZN2tk11SoundPlayer4playEv@PLT
.LEHE19:
	cmpq	%rbx, %rbp
	jne	.L382
.L361:
	addq	$232, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L413:
	.cfi_restore_state
	movq	168(%rsp), %rbx
	movq	40(%rdx), %r15
	cmpq	%r15, %rbx
	movq	%r15, %rdx
	cmovbe	%rbx, %rdx
	testq	%rdx, %rdx
	je	.L366
	movq	32(%r13), %rsi
	movq	160(%rsp), %rdi
	call	memcmp@PLT
	testl	%eax, %eax
	jne	.L367
.L366:
	subq	%r15, %rbx
	cmpq	$2147483647, %rbx
	jg	.L365
	cmpq	$-2147483648, %rbx
	jl	.L387
	movl	%ebx, %eax
.L367:
	shrl	$31, %eax
	movl	%eax, %ebp
	jmp	.L365
	.p2align 4,,10
	.p2align 3
.L412:
	movq	%rbx, %rdx
	addq	$1, %rdx
	je	.L363
	movq	16(%rsp), %rdi
	movq	%rcx, %rsi
	call	memcpy@PLT
	jmp	.L363
.L387:
	movl	$1, %ebp
	jmp	.L365
.L390:
	movq	%rax, %rbp
	jmp	.L384
.L388:
	movq	%rax, %rbx
	jmp	.L386
.L389:
	movq	%rax, %rbx
	jmp	.L385
.L394:
	movq	%rax, %rbp
	jmp	.L369
.L392:
	movq	%rax, %rdi
	jmp	.L370
.L391:
	movq	%rax, %rbx
	jmp	.L385
	.section	.gcc_except_table
	.align 4
.LLSDA6193:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATT6193-.LLSDATTD6193
.LLSDATTD6193:
	.byte	0x1
	.uleb128 .LLSDACSE6193-.LLSDACSB6193
.LLSDACSB6193:
	.uleb128 .LEHB12-.LFB6193
	.uleb128 .LEHE12-.LEHB12
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB13-.LFB6193
	.uleb128 .LEHE13-.LEHB13
	.uleb128 .L388-.LFB6193
	.uleb128 0
	.uleb128 .LEHB14-.LFB6193
	.uleb128 .LEHE14-.LEHB14
	.uleb128 .L391-.LFB6193
	.uleb128 0
	.uleb128 .LEHB15-.LFB6193
	.uleb128 .LEHE15-.LEHB15
	.uleb128 .L392-.LFB6193
	.uleb128 0x1
	.uleb128 .LEHB16-.LFB6193
	.uleb128 .LEHE16-.LEHB16
	.uleb128 .L394-.LFB6193
	.uleb128 0x1
	.uleb128 .LEHB17-.LFB6193
	.uleb128 .LEHE17-.LEHB17
	.uleb128 .L389-.LFB6193
	.uleb128 0
	.uleb128 .LEHB18-.LFB6193
	.uleb128 .LEHE18-.LEHB18
	.uleb128 .L390-.LFB6193
	.uleb128 0
	.uleb128 .LEHB19-.LFB6193
	.uleb128 .LEHE19-.LEHB19
	.uleb128 0
	.uleb128 0
.LLSDACSE6193:
	.byte	0x1
	.byte	0
	.align 4
	.long	0

.LLSDATT6193:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC6193
	.type	_ZN8halvoria8winLevelEv.cold, @function
_ZN8halvoria8winLevelEv.cold:
.LFSB6193:
.L384:
	.cfi_def_cfa_offset 288
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%rbx, %rdi
	movq	%rbp, %rbx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L385:
	movq	128(%rsp), %rdi
	call	_ZNSt8_Rb_treeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt4pairIKS5_S5_ESt10_Select1stIS8_ESt4lessIS5_ESaIS8_EE8_M_eraseEPSt13_Rb_tree_nodeIS8_E.isra.0
	leaq	192(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	8(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L386:
	movq	40(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB20:
	call	_Unwind_Resume@PLT
.LEHE20:
.L369:
	movq	%r15, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbp, %rdi
.L370:
	call	__cxa_begin_catch@PLT
	movl	$96, %esi
	movq	%rbx, %rdi
	call	_ZdlPvm@PLT
.LEHB21:
	call	__cxa_rethrow@PLT
.LEHE21:
.L393:
	movq	%rax, %rbx
	call	__cxa_end_catch@PLT
	jmp	.L385
	.cfi_endproc
.LFE6193:
	.section	.gcc_except_table
	.align 4
.LLSDAC6193:
	.byte	0xff
	.byte	0x9b
	.uleb128 .LLSDATTC6193-.LLSDATTDC6193
.LLSDATTDC6193:
	.byte	0x1
	.uleb128 .LLSDACSEC6193-.LLSDACSBC6193
.LLSDACSBC6193:
	.uleb128 .LEHB20-.LCOLDB17
	.uleb128 .LEHE20-.LEHB20
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB21-.LCOLDB17
	.uleb128 .LEHE21-.LEHB21
	.uleb128 .L393-.LCOLDB17
	.uleb128 0
.LLSDACSEC6193:
	.byte	0x1
	.byte	0
	.align 4
	.long	0

.LLSDATTC6193:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria8winLevelEv, .-_ZN8halvoria8winLevelEv
	.section	.text.unlikely
	.size	_ZN8halvoria8winLevelEv.cold, .-_ZN8halvoria8winLevelEv.cold
.LCOLDE17:
	.text
.LHOTE17:
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.type	_GLOBAL__sub_I__ZN8halvoria6updateEv, @function
_GLOBAL__sub_I__ZN8halvoria6updateEv:
.LFB7607:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	_ZStL8__ioinit(%rip), %rbx
	movq	%rbx, %rdi
	call	_ZNSt8ios_base4InitC1Ev@PLT
	movq	_ZNSt8ios_base4InitD1Ev@GOTPCREL(%rip), %rdi
	movq	%rbx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 8
	leaq	__dso_handle(%rip), %rdx
	jmp	__cxa_atexit@PLT
	.cfi_endproc
.LFE7607:
	.size	_GLOBAL__sub_I__ZN8halvoria6updateEv, .-_GLOBAL__sub_I__ZN8halvoria6updateEv
	.section	.init_array,"aw"
	.align 8
	.quad	_GLOBAL__sub_I__ZN8halvoria6updateEv
	.text
	.align 2
	.p2align 4
	.globl	_ZNK8halvoria13ringLiesOnDotERK6buttonS2_
	.type	_ZNK8halvoria13ringLiesOnDotERK6buttonS2_, @function
_ZNK8halvoria13ringLiesOnDotERK6buttonS2_:
.LFB6191:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rsi, %rbx
	subq	$24, %rsp
	.cfi_def_cfa_offset 48
	movss	20(%rsi), %xmm3
	movss	16(%rsi), %xmm2
	movss	20(%rdx), %xmm1
	movss	16(%rdx), %xmm0
	call	_ZN2tk8distanceEffff@PLT
	leaq	528(%rbp), %rdi
	movss	%xmm0, 12(%rsp)
	call	_ZNK2tk7Texture8getWidthEv@PLT
	movss	.LC14(%rip), %xmm4
	movss	88(%rbx), %xmm3
	xorl	%eax, %eax
	movss	.LC18(%rip), %xmm2
	mulss	144(%rbp), %xmm2
	mulss	%xmm4, %xmm3
	movss	12(%rsp), %xmm1
	mulss	%xmm4, %xmm0
	movaps	%xmm1, %xmm4
	movaps	%xmm3, %xmm5
	subss	%xmm2, %xmm5
	subss	%xmm0, %xmm4
	comiss	%xmm4, %xmm5
	jbe	.L416
	addss	%xmm2, %xmm3
	addss	%xmm1, %xmm0
	comiss	%xmm3, %xmm0
	seta	%al
.L416:
	addq	$24, %rsp
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE6191:
	.size	_ZNK8halvoria13ringLiesOnDotERK6buttonS2_, .-_ZNK8halvoria13ringLiesOnDotERK6buttonS2_
	.align 2
	.p2align 4
	.globl	_ZN8halvoria14answerThankYouEv
	.type	_ZN8halvoria14answerThankYouEv, @function
_ZN8halvoria14answerThankYouEv:
.LFB6206:
	.cfi_startproc
	cmpl	$103, 116(%rdi)
	jne	.L430
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdi, %rbx
	movq	200(%rdi), %rsi
	cmpq	%rsi, 208(%rdi)
	je	.L423
	movq	248(%rdi), %rbp
	movq	256(%rdi), %r12
	cmpq	%r12, %rbp
	jne	.L428
	jmp	.L423
	.p2align 4,,10
	.p2align 3
.L434:
	movq	200(%rbx), %rsi
.L428:
	movq	%rbp, %rdx
	movq	%rbx, %rdi
	call	_ZNK8halvoria13ringLiesOnDotERK6buttonS2_
	testb	%al, %al
	je	.L426
	movq	200(%rbx), %rax
	movb	$1, 1048(%rbx)
	movl	$0, 128(%rbx)
	movl	(%rax), %eax
	movl	$-1, 116(%rbx)
	movl	$3, 192(%rbx)
	subl	$1, %eax
	js	.L426
	movq	56(%rbx), %rdi
	movq	64(%rbx), %rdx
	subq	%rdi, %rdx
	sarq	$4, %rdx
	cmpl	%edx, %eax
	jl	.L433
	.p2align 4,,10
	.p2align 3
.L426:
	addq	$132, %rbp
	cmpq	%rbp, %r12
	jne	.L434
.L423:
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L430:
	.cfi_restore 3
	.cfi_restore 6
	.cfi_restore 12
	ret
	.p2align 4,,10
	.p2align 3
.L433:
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	.cfi_offset 6, -24
	.cfi_offset 12, -16
	cltq
	salq	$4, %rax
	addq	%rax, %rdi
	call	_ZN2tk11SoundPlayer4playEv@PLT
	jmp	.L426
	.cfi_endproc
.LFE6206:
	.size	_ZN8halvoria14answerThankYouEv, .-_ZN8halvoria14answerThankYouEv
	.section	.text.unlikely
	.align 2
.LCOLDB20:
	.text
.LHOTB20:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria16answerRatePromptEv
	.type	_ZN8halvoria16answerRatePromptEv, @function
_ZN8halvoria16answerRatePromptEv:
.LFB6207:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6207
	cmpl	$104, 116(%rdi)
	jne	.L462
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	xorl	%r13d, %r13d
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$88, %rsp
	.cfi_def_cfa_offset 144
	leaq	32(%rsp), %r15
.L437:
	movq	200(%rbx), %rsi
	movq	208(%rbx), %rax
	movabsq	$1117984489315730401, %rcx
	subq	%rsi, %rax
	sarq	$2, %rax
	imulq	%rcx, %rax
	cmpq	%rax, %r13
	jnb	.L435
	movq	248(%rbx), %rbp
	movq	256(%rbx), %r14
	cmpq	%rbp, %r14
	je	.L452
	movq	%r13, %r12
	salq	$5, %r12
	addq	%r13, %r12
	salq	$2, %r12
	jmp	.L453
	.p2align 4,,10
	.p2align 3
.L466:
	movl	120(%rbx), %eax
	movb	$1, 1048(%rbx)
	movl	$3, 192(%rbx)
	movl	%eax, 128(%rbx)
	movl	%eax, 116(%rbx)
.L441:
	movq	200(%rbx), %rax
	movl	(%rax,%r12), %eax
	subl	$1, %eax
	js	.L439
	movq	56(%rbx), %rdi
	movq	64(%rbx), %rdx
	subq	%rdi, %rdx
	sarq	$4, %rdx
	cmpl	%edx, %eax
	jl	.L465
.L439:
	addq	$132, %rbp
	cmpq	%rbp, %r14
	je	.L452
.L469:
	movq	200(%rbx), %rsi
.L453:
	addq	%r12, %rsi
	movq	%rbp, %rdx
	movq	%rbx, %rdi
.LEHB22:
	call	_ZNK8halvoria13ringLiesOnDotERK6buttonS2_
	testb	%al, %al
	je	.L439
	testq	%r13, %r13
	jne	.L466
	call	_ZN8platform8settingsEv@PLT
	movq	%r15, %rdi
	leaq	272(%rax), %rsi
	call	_ZN8platform5NSURL13URLWithStringERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	cmpb	$0, 64(%rsp)
	jne	.L467
.L443:
	movl	120(%rbx), %eax
	movq	320(%rbx), %rdi
	movl	$3, 192(%rbx)
	movl	$1000, 32(%rsp)
	movl	%eax, 128(%rbx)
	movl	%eax, 116(%rbx)
	movzwl	.LC19(%rip), %eax
	movw	%ax, 1048(%rbx)
	movq	336(%rbx), %rax
	subq	%rdi, %rax
	cmpq	$3, %rax
	jbe	.L468
	movq	328(%rbx), %rcx
	movq	%rcx, %rdx
	subq	%rdi, %rdx
	cmpq	$3, %rdx
	jbe	.L448
	movl	$1000, (%rdi)
	addq	$4, %rdi
	cmpq	328(%rbx), %rdi
	je	.L447
	movq	%rdi, 328(%rbx)
.L447:
	movq	%rbx, %rdi
	call	_Z14savePlayerDataR8halvoria@PLT
	movq	%rbx, %rdi
	call	_Z21savePlayerDataToCloudR8halvoria@PLT
	jmp	.L441
	.p2align 4,,10
	.p2align 3
.L465:
	cltq
	addq	$132, %rbp
	salq	$4, %rax
	addq	%rax, %rdi
	call	_ZN2tk11SoundPlayer4playEv@PLT
	cmpq	%rbp, %r14
	jne	.L469
	.p2align 4,,10
	.p2align 3
.L452:
	testq	%r13, %r13
	jne	.L435
	movl	$1, %r13d
	jmp	.L437
	.p2align 4,,10
	.p2align 3
.L468:
	movl	$4, %edi
	call	_Znwm@PLT
.LEHE22:
	movq	320(%rbx), %rdi
	movl	$1000, (%rax)
	testq	%rdi, %rdi
	je	.L446
	movq	336(%rbx), %rsi
	movq	%rax, 8(%rsp)
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
	movq	8(%rsp), %rax
.L446:
	movq	%rax, 320(%rbx)
	addq	$4, %rax
	movq	%rax, 328(%rbx)
	movq	%rax, 336(%rbx)
	jmp	.L447
	.p2align 4,,10
	.p2align 3
.L435:
	addq	$88, %rsp
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L462:
	.cfi_restore 3
	.cfi_restore 6
	.cfi_restore 12
	.cfi_restore 13
	.cfi_restore 14
	.cfi_restore 15
	ret
	.p2align 4,,10
	.p2align 3
.L467:
	.cfi_def_cfa_offset 144
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
.LEHB23:
	call	_ZN8platform13UIApplication17sharedApplicationEv@PLT
	movq	%rax, %rdi
	movq	%r15, %rsi
	call	_ZN8platform13UIApplication7openURLERKNS_5NSURLE@PLT
.LEHE23:
	cmpb	$0, 64(%rsp)
	je	.L443
	movq	32(%rsp), %rdi
	leaq	48(%rsp), %rax
	movb	$0, 64(%rsp)
	cmpq	%rax, %rdi
	je	.L443
	movq	48(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L443
	.p2align 4,,10
	.p2align 3
.L448:
	leaq	36(%rsp), %r9
	leaq	(%r15,%rdx), %r8
	movq	%r9, %rax
	movq	%r9, 16(%rsp)
	subq	%r8, %rax
	movq	%rax, 8(%rsp)
	cmpq	%r15, %r8
	je	.L449
	movq	%r15, %rsi
	movq	%r8, 24(%rsp)
	call	memcpy@PLT
	movq	24(%rsp), %r8
	movq	16(%rsp), %r9
	movq	328(%rbx), %rcx
	cmpq	%r9, %r8
	jne	.L449
.L450:
	movq	8(%rsp), %rax
	addq	%rax, %rcx
	movq	%rcx, 328(%rbx)
	jmp	.L447
	.p2align 4,,10
	.p2align 3
.L449:
	movq	8(%rsp), %rdx
	movq	%rcx, %rdi
	movq	%r8, %rsi
	call	memcpy@PLT
	movq	%rax, %rcx
	jmp	.L450
.L457:
	movq	%rax, %rbx
	jmp	.L455
	.section	.gcc_except_table
.LLSDA6207:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE6207-.LLSDACSB6207
.LLSDACSB6207:
	.uleb128 .LEHB22-.LFB6207
	.uleb128 .LEHE22-.LEHB22
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB23-.LFB6207
	.uleb128 .LEHE23-.LEHB23
	.uleb128 .L457-.LFB6207
	.uleb128 0
.LLSDACSE6207:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC6207
	.type	_ZN8halvoria16answerRatePromptEv.cold, @function
_ZN8halvoria16answerRatePromptEv.cold:
.LFSB6207:
.L455:
	.cfi_def_cfa_offset 144
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	cmpb	$0, 64(%rsp)
	je	.L456
	movq	%r15, %rdi
	movb	$0, 64(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L456:
	movq	%rbx, %rdi
.LEHB24:
	call	_Unwind_Resume@PLT
.LEHE24:
	.cfi_endproc
.LFE6207:
	.section	.gcc_except_table
.LLSDAC6207:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC6207-.LLSDACSBC6207
.LLSDACSBC6207:
	.uleb128 .LEHB24-.LCOLDB20
	.uleb128 .LEHE24-.LEHB24
	.uleb128 0
	.uleb128 0
.LLSDACSEC6207:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria16answerRatePromptEv, .-_ZN8halvoria16answerRatePromptEv
	.section	.text.unlikely
	.size	_ZN8halvoria16answerRatePromptEv.cold, .-_ZN8halvoria16answerRatePromptEv.cold
.LCOLDE20:
	.text
.LHOTE20:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria17answerLevelSelectEv
	.type	_ZN8halvoria17answerLevelSelectEv, @function
_ZN8halvoria17answerLevelSelectEv:
.LFB6219:
	.cfi_startproc
	cmpl	$105, 116(%rdi)
	jne	.L477
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdi, %rbx
	movq	200(%rdi), %rsi
	cmpq	%rsi, 208(%rdi)
	je	.L470
	movq	248(%rdi), %rbp
	movq	256(%rdi), %r12
	cmpq	%r12, %rbp
	jne	.L475
	jmp	.L470
	.p2align 4,,10
	.p2align 3
.L481:
	movq	200(%rbx), %rsi
.L475:
	movq	%rbp, %rdx
	movq	%rbx, %rdi
	call	_ZNK8halvoria13ringLiesOnDotERK6buttonS2_
	testb	%al, %al
	je	.L473
	movl	188(%rbx), %eax
	movb	$1, 1048(%rbx)
	movl	$3, 192(%rbx)
	movl	%eax, 128(%rbx)
	movq	200(%rbx), %rax
	movl	(%rax), %eax
	subl	$1, %eax
	js	.L473
	movq	56(%rbx), %rdi
	movq	64(%rbx), %rdx
	subq	%rdi, %rdx
	sarq	$4, %rdx
	cmpl	%edx, %eax
	jl	.L480
	.p2align 4,,10
	.p2align 3
.L473:
	addq	$132, %rbp
	cmpq	%rbp, %r12
	jne	.L481
.L470:
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L477:
	.cfi_restore 3
	.cfi_restore 6
	.cfi_restore 12
	ret
	.p2align 4,,10
	.p2align 3
.L480:
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	.cfi_offset 6, -24
	.cfi_offset 12, -16
	cltq
	salq	$4, %rax
	addq	%rax, %rdi
	call	_ZN2tk11SoundPlayer4playEv@PLT
	jmp	.L473
	.cfi_endproc
.LFE6219:
	.size	_ZN8halvoria17answerLevelSelectEv, .-_ZN8halvoria17answerLevelSelectEv
	.align 2
	.p2align 4
	.globl	_ZNK8halvoria8levelWonEv
	.type	_ZNK8halvoria8levelWonEv, @function
_ZNK8halvoria8levelWonEv:
.LFB6192:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$24, %rsp
	.cfi_def_cfa_offset 80
	movq	208(%rdi), %r13
	movq	200(%rdi), %r15
	cmpq	%r15, %r13
	je	.L487
	movq	%rdi, %rbx
	leaq	528(%rdi), %r12
.L486:
	movq	248(%rbx), %r14
	movq	256(%rbx), %rbp
	cmpq	%rbp, %r14
	je	.L491
	.p2align 4,,10
	.p2align 3
.L490:
	movss	20(%r15), %xmm3
	movss	16(%r15), %xmm2
	movss	20(%r14), %xmm1
	movss	16(%r14), %xmm0
	call	_ZN2tk8distanceEffff@PLT
	movq	%r12, %rdi
	movss	%xmm0, 12(%rsp)
	call	_ZNK2tk7Texture8getWidthEv@PLT
	movss	.LC14(%rip), %xmm2
	mulss	88(%r15), %xmm2
	mulss	.LC14(%rip), %xmm0
	movss	.LC18(%rip), %xmm3
	mulss	144(%rbx), %xmm3
	movss	12(%rsp), %xmm1
	movaps	%xmm1, %xmm4
	movaps	%xmm2, %xmm5
	subss	%xmm0, %xmm4
	subss	%xmm3, %xmm5
	comiss	%xmm4, %xmm5
	jbe	.L500
	addss	%xmm3, %xmm2
	addss	%xmm0, %xmm1
	comiss	%xmm2, %xmm1
	ja	.L502
.L500:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	xorl	%eax, %eax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L502:
	.cfi_restore_state
	addq	$132, %r14
	cmpq	%r14, %rbp
	jne	.L490
.L491:
	addq	$132, %r15
	cmpq	%r15, %r13
	jne	.L486
.L487:
	addq	$24, %rsp
	.cfi_def_cfa_offset 56
	movl	$1, %eax
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE6192:
	.size	_ZNK8halvoria8levelWonEv, .-_ZNK8halvoria8levelWonEv
	.align 2
	.p2align 4
	.globl	_ZN8halvoria6updateEv
	.type	_ZN8halvoria6updateEv, @function
_ZN8halvoria6updateEv:
.LFB6173:
	.cfi_startproc
	cmpb	$0, 104(%rdi)
	jne	.L534
	ret
	.p2align 4,,10
	.p2align 3
.L534:
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	call	_ZN8halvoria13fireTitleToneEv
	movl	192(%rbx), %eax
	cmpl	$1, %eax
	ja	.L506
	movss	136(%rbx), %xmm0
	pxor	%xmm1, %xmm1
	ucomiss	%xmm1, %xmm0
	jp	.L507
	jne	.L507
.L512:
	movl	$2, 192(%rbx)
.L509:
	movq	%rbx, %rdi
	call	_ZN8halvoria12advanceRingsEv
	movl	192(%rbx), %eax
	jmp	.L513
	.p2align 4,,10
	.p2align 3
.L506:
	leal	-2(%rax), %edx
	cmpl	$2, %edx
	jbe	.L509
.L513:
	cmpl	$2, %eax
	je	.L535
.L514:
	cmpl	$3, %eax
	je	.L536
.L516:
	cmpl	$4, %eax
	je	.L537
.L517:
	cmpl	$5, %eax
	je	.L538
.L503:
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L507:
	.cfi_restore_state
	subss	140(%rbx), %xmm0
	pxor	%xmm1, %xmm1
	ucomiss	%xmm1, %xmm0
	movss	%xmm0, 136(%rbx)
	jp	.L503
	je	.L512
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L538:
	.cfi_restore_state
	cmpb	$0, 152(%rbx)
	je	.L539
.L518:
	cmpb	$0, 164(%rbx)
	jne	.L519
.L522:
	movss	148(%rbx), %xmm0
	addss	156(%rbx), %xmm0
	movss	.LC1(%rip), %xmm1
	comiss	%xmm0, %xmm1
	jnb	.L540
	movb	$0, 152(%rbx)
	movq	272(%rbx), %rax
	movl	$2, 192(%rbx)
	movss	%xmm1, 148(%rbx)
	cmpq	280(%rbx), %rax
	je	.L503
	movq	%rax, 280(%rbx)
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L519:
	.cfi_restore_state
	movq	%rbx, %rdi
	call	_ZN8halvoria12glideOldDotsEv
	cmpb	$0, 164(%rbx)
	je	.L522
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L535:
	.cfi_restore_state
	movl	$0x437f0000, 148(%rbx)
	movq	%rbx, %rdi
	call	_ZNK8halvoria8levelWonEv
	testb	%al, %al
	jne	.L541
.L515:
	movq	%rbx, %rdi
	call	_ZN8halvoria14answerThankYouEv
	movq	%rbx, %rdi
	call	_ZN8halvoria16answerRatePromptEv
	movq	%rbx, %rdi
	call	_ZN8halvoria17answerLevelSelectEv
	movl	192(%rbx), %eax
	jmp	.L514
	.p2align 4,,10
	.p2align 3
.L537:
	movq	%rbx, %rdi
	call	_ZN8halvoria10clearLevelEv
	movl	192(%rbx), %eax
	jmp	.L517
	.p2align 4,,10
	.p2align 3
.L536:
	movq	%rbx, %rdi
	call	_ZN8halvoria15advanceWonLevelEv
	movl	192(%rbx), %eax
	jmp	.L516
	.p2align 4,,10
	.p2align 3
.L540:
	movss	%xmm0, 148(%rbx)
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L541:
	.cfi_restore_state
	movq	%rbx, %rdi
	call	_ZN8halvoria8winLevelEv
	jmp	.L515
	.p2align 4,,10
	.p2align 3
.L539:
	movq	%rbx, %rdi
	call	_ZN8halvoria11changeLevelEv
	jmp	.L518
	.cfi_endproc
.LFE6173:
	.size	_ZN8halvoria6updateEv, .-_ZN8halvoria6updateEv
	.section	.rodata
	.align 32
	.type	_ZN12_GLOBAL__N_1L13tutorialStepsE, @object
	.size	_ZN12_GLOBAL__N_1L13tutorialStepsE, 140
_ZN12_GLOBAL__N_1L13tutorialStepsE:
	.long	0
	.long	1036966167
	.long	1035623989
	.long	1036966167
	.long	1036966167
	.long	1
	.long	1032939635
	.long	1031396131
	.long	1034281812
	.long	1034281812
	.long	2
	.long	1029785518
	.long	1027101164
	.long	1031127695
	.long	1031127695
	.long	3
	.long	1017370378
	.long	1020054733
	.long	1025758986
	.long	1025758986
	.long	4
	.long	1040590045
	.long	1039650521
	.long	1041261134
	.long	1041261134
	.long	5
	.long	1024416809
	.long	1022739087
	.long	1025758986
	.long	1025758986
	.long	102
	.long	1022739087
	.long	1032939635
	.long	1034281812
	.long	1034281812
	.local	_ZStL8__ioinit
	.comm	_ZStL8__ioinit,1,1
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC1:
	.long	1132396544
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC2:
	.long	1077936128
	.long	1065353216
	.align 8
.LC4:
	.long	0
	.long	1071644672
	.set	.LC5,.LC2+4
	.section	.data.rel.ro,"aw"
	.align 8
.LC9:
	.quad	_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE+16
	.align 8
.LC10:
	.quad	_ZTVSt15basic_streambufIcSt11char_traitsIcEE+16
	.section	.rodata.cst4
	.align 4
.LC12:
	.long	1120403456
	.align 4
.LC14:
	.long	1056964608
	.align 4
.LC18:
	.long	1048576000
	.section	.rodata.cst2,"aM",@progbits,2
	.align 2
.LC19:
	.byte	1
	.byte	0
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
